#include "core/ResourceLoader.h"

#include <fstream>
#include <random>

#include "common/TallgrassTest.h"
#include "core/FileRead.h"

namespace {
namespace fs = std::filesystem;
using Tallgrass::ResourceError;
using Tallgrass::ResourceLoader;

class ResourceLoaderTest : public Tallgrass::Testing::TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        base = fs::temp_directory_path() / ("tallgrass-resources-" + std::to_string(std::random_device{}()));
        fs::create_directories(base / "resources" / "L10n");
        Write("resources/GeneratorData.csv", "Name\nDog");
        Write("resources/L10n/English.json", "{}");
        Write("resources/L10n/Deutsch.json", "{\"de\":1}");
        Write("resources/L10n/.hidden.json", "{}");
        Write("secret.txt", "outside");
    }
    void TearDown() override {
        fs::remove_all(base);
        TallgrassTest::TearDown();
    }
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(base / relative, std::ios::binary) << text;
    }

    fs::path base;
};

TEST_F(ResourceLoaderTest, FindsTheFileWhoseStemIsTheName) {
    ResourceLoader loader(base / "resources");
    auto table = loader.LoadText("GeneratorData");
    EXPECT_EQ(table.text, "Name\nDog");
    EXPECT_EQ(table.fileName, "GeneratorData.csv");
    auto english = loader.LoadText("L10n/English");
    EXPECT_EQ(english.text, "{}");
    EXPECT_EQ(english.fileName, "L10n/English.json");
}

TEST_F(ResourceLoaderTest, ListsAFolderAlphabeticallyWithoutHiddenFiles) {
    ResourceLoader loader(base / "resources");
    EXPECT_EQ(loader.ListTexts("L10n"), (std::vector<std::string>{"L10n/Deutsch", "L10n/English"}));
}

TEST_F(ResourceLoaderTest, AMissingResourceIsAnErrorNamingIt) {
    ResourceLoader loader(base / "resources");
    try {
        loader.LoadText("EnvironmentData");
        FAIL() << "no error";
    } catch (const ResourceError& error) {
        EXPECT_NE(std::string(error.what()).find("\"EnvironmentData\""), std::string::npos) << error.what();
    }
}

TEST_F(ResourceLoaderTest, AResourceLargerThan16MBIsRefusedNamingIt) {
    Write("resources/GeneratorData.csv", "Name\nDog\n" + std::string(Tallgrass::MaxReadFileBytes, 'x'));
    ResourceLoader loader(base / "resources");
    try {
        loader.LoadText("GeneratorData");
        FAIL() << "read";
    } catch (const ResourceError& error) {
        EXPECT_EQ(error.Resource(), "GeneratorData.csv");
        EXPECT_NE(std::string(error.what()).find("is larger than 16 MB"), std::string::npos) << error.what();
    }
}

TEST_F(ResourceLoaderTest, RefusesNamesThatLeaveTheFolder) {
    fs::create_symlink(base / "secret.txt", base / "resources" / "Linked.txt");
    fs::create_directory_symlink(base, base / "resources" / "Up");
    ResourceLoader loader(base / "resources");
    const char* names[] = {"../secret", "L10n/../../secret", "/etc/passwd", "Linked", "Up/secret", "", "./GeneratorData"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        try {
            loader.LoadText(name);
            FAIL() << "loaded";
        } catch (const ResourceError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.find("refused") != std::string::npos || message.find("needs a name") != std::string::npos)
                << message;
        }
    }
    EXPECT_THROW(loader.ListTexts(".."), ResourceError);
    EXPECT_THROW(loader.ListTexts("Up"), ResourceError);
}

TEST_F(ResourceLoaderTest, TheResourcesOptionWinsAndMustExist) {
    EXPECT_EQ(ResourceLoader::FindRoot(base / "resources"), base / "resources");
    EXPECT_THROW(ResourceLoader::FindRoot(base / "nowhere"), ResourceError);
}

TEST_F(ResourceLoaderTest, TheRegisteredLoaderIsReachable) {
    EXPECT_THROW(ResourceLoader::Registered(), ResourceError);
    ResourceLoader loader(base / "resources");
    Tallgrass::Servarium::Register<ResourceLoader>(&loader);
    EXPECT_EQ(&ResourceLoader::Registered(), &loader);
}

}  // namespace
