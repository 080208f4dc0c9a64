/*
 * Runs ResourceLoader on real files, in a folder tree that the fixture builds for each test and
 * deletes afterwards. LoadText finds a file by its name without the extension, ListTexts names
 * those of a folder, and Reading runs a parser whose result a keeping loader stores. Faults must
 * arrive as ResourceError, including names that would lead out of the resources folder.
 */
#include "core/ResourceLoader.h"

#include <fstream>
#include <random>

#include "common/TallgrassTest.h"
#include "core/FileRead.h"

namespace {
namespace fs = std::filesystem;
using Tallgrass::ResourceError;
using Tallgrass::ResourceLoader;

// The base fixture is set up first and torn down last, so the files exist only while it is active.
// `secret.txt` lies beside the resources folder, not in it, as a target for the tests that try to
// get out.
class ResourceLoaderTest : public Tallgrass::Testing::TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        // The random number keeps runs that share the temporary directory from using the same
        // folder.
        base = fs::temp_directory_path() / ("tallgrass-resources-" + std::to_string(std::random_device{}()));
        // Also creates `base` and `resources` on the way; Write makes no folders itself, so this
        // has to come first.
        fs::create_directories(base / "resources" / "L10n");
        Write("resources/GeneratorData.csv", "Name\nDog");
        Write("resources/L10n/English.json", "{}");
        Write("resources/L10n/Deutsch.json", "{\"de\":1}");
        Write("resources/L10n/.hidden.json", "{}");
        Write("secret.txt", "outside");
    }
    void TearDown() override {
        // Symbolic links are removed without being followed, which matters because one test places
        // a link to `base` inside the tree.
        fs::remove_all(base);
        TallgrassTest::TearDown();
    }
    // Replaces whatever the file held. The stream is a temporary that closes at the end of the
    // statement, so the text can be read back as soon as this returns.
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

// The game's host keeps its readings: a start reads and parses each file once however
// many readers ask; a loader that keeps none reads the file as it is now.
TEST_F(ResourceLoaderTest, AKeepingLoaderReadsAndParsesEachFileOnce) {
    for (const bool keeping : {true, false}) {
        SCOPED_TRACE(keeping ? "keeping" : "not keeping");
        // The pass before has changed this file, so each pass writes the short text again.
        Write("resources/GeneratorData.csv", "Name\nDog");
        ResourceLoader loader(base / "resources");
        if (keeping) loader.KeepReadings();
        int parses = 0;
        // Counts its own runs, which shows whether Reading called it or gave back a stored result.
        // The sizes tell the texts apart: "Name\nDog" has 8 characters, and 12 with "\nCat".
        auto parse = [&] {
            ++parses;
            return loader.LoadText("GeneratorData").text.size();
        };
        EXPECT_EQ(loader.Reading<std::size_t>("GeneratorData", parse), 8u);
        Write("resources/GeneratorData.csv", "Name\nDog\nCat");
        // LoadText keeps its text as well: after the file changed, a keeping loader still returns
        // the old one.
        EXPECT_EQ(loader.LoadText("GeneratorData").text, keeping ? "Name\nDog" : "Name\nDog\nCat");
        EXPECT_EQ(loader.Reading<std::size_t>("GeneratorData", parse), keeping ? 8u : 12u);
        EXPECT_EQ(parses, keeping ? 1 : 2);
        // A reader that throws keeps nothing: the next request reads again.
        int failures = 0;
        auto failing = [&]() -> int {
            ++failures;
            throw ResourceError("GeneratorData.csv", "broken");
        };
        EXPECT_THROW(loader.Reading<int>("Broken", failing), ResourceError);
        EXPECT_THROW(loader.Reading<int>("Broken", failing), ResourceError);
        EXPECT_EQ(failures, 2);
    }
}

TEST_F(ResourceLoaderTest, ListsAFolderAlphabeticallyWithoutHiddenFiles) {
    ResourceLoader loader(base / "resources");
    // English was written first, so the order comes from the listing and not from the files'
    // creation.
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
    // The header and row add 9 bytes to a filler that already has the size of the limit.
    Write("resources/GeneratorData.csv", "Name\nDog\n" + std::string(Tallgrass::MaxReadFileBytes, 'x'));
    ResourceLoader loader(base / "resources");
    try {
        loader.LoadText("GeneratorData");
        FAIL() << "read";
    } catch (const ResourceError& error) {
        // The file was found before it was refused, so the error names it with its extension.
        EXPECT_EQ(error.Resource(), "GeneratorData.csv");
        EXPECT_NE(std::string(error.what()).find("is larger than 16 MB"), std::string::npos) << error.what();
    }
}

TEST_F(ResourceLoaderTest, RefusesNamesThatLeaveTheFolder) {
    // Both links sit inside the resources folder and lead out of it, so a check of the name's
    // spelling alone would let them pass.
    fs::create_symlink(base / "secret.txt", base / "resources" / "Linked.txt");
    fs::create_directory_symlink(base, base / "resources" / "Up");
    ResourceLoader loader(base / "resources");
    // "./GeneratorData" is refused although it would stay inside the folder. The empty name has
    // its own message, hence the two texts accepted below.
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
    // Asking before anything is registered must throw. Afterwards the very same object comes back,
    // not a copy.
    EXPECT_THROW(ResourceLoader::Registered(), ResourceError);
    ResourceLoader loader(base / "resources");
    Tallgrass::Servarium::Register<ResourceLoader>(&loader);
    EXPECT_EQ(&ResourceLoader::Registered(), &loader);
}

}  // namespace
