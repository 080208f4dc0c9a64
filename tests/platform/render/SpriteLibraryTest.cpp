/*
 * Looks up sprites in a temporary resources folder that holds an image file and a manifest, and
 * checks which source wins, which paths are refused and how faults are reported. The fixture
 * writes the folder before each test and removes it after. Some tests replace the manifest before
 * they build a library, since the constructor reads it. The last one reads the project's own
 * resources and compares them with the animal table.
 */
#include <filesystem>
#include <fstream>

#include "common/DataErrorMessages.h"
#include "common/TallgrassTest.h"
#include "core/DataError.h"
#include "core/FileRead.h"
#include "platform/render/SpriteLibrary.h"

namespace {

using namespace Tallgrass::Engine;

class SpriteLibraryTest : public Tallgrass::Testing::TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        // The test's name is part of the folder's name, so tests of this fixture do not share
        // files.
        root = std::filesystem::temp_directory_path() /
               ("tallgrass-sprites-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left the folder behind, and its files would show up in
        // the folder listings.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Images/UI/Generators/1x");
        // The content is no picture, as the lookups here only need the file to be there. Each
        // temporary stream closes at the end of its statement, so the files are complete before a
        // library reads them.
        std::ofstream(root / "Images/UI/Generators/1x/Cow.png") << "not really a png";
        std::ofstream(root / "sprites.json") << R"({
  "Images/UI/Generators/1x/Dog": {"emoji": "🐶", "background": "#CDEBA7", "shape": "circle"},
  "Images/UI/Generators/1x/Cow": {"emoji": "🐮"},
  "Images/UI/Settings/1x/Sound-True": {"emoji": "🔊"}
})";
    }
    // The folder goes first and the base fixture last, the reverse of SetUp.
    void TearDown() override {
        std::filesystem::remove_all(root);
        TallgrassTest::TearDown();
    }
    std::filesystem::path root;
};

TEST_F(SpriteLibraryTest, AnImageFileWinsOverTheManifestAndFoldersListBoth) {
    SpriteLibrary sprites(root);
    SpritePtr cow = sprites.GetSprite("Images/UI/Generators/1x/Cow");
    ASSERT_TRUE(cow);
    // The cow is in the manifest too; a file path on the sprite shows that the image was chosen.
    EXPECT_FALSE(cow->file.empty());
    SpritePtr dog = sprites.GetSprite("Images/UI/Generators/1x/Dog");
    ASSERT_TRUE(dog);
    EXPECT_EQ(dog->emoji, "🐶");
    EXPECT_EQ(dog->shape, SpriteShape::Circle);
    EXPECT_EQ(dog->name, "Dog");
    EXPECT_FALSE(sprites.GetSprite("Images/UI/Generators/1x/Yak"));
    const auto folder = sprites.GetSpritesInFolder("Images/UI/Generators/1x/");
    // The cow has both a file and an entry but is listed once, and the list is in order of name.
    ASSERT_EQ(folder.size(), 2u);
    EXPECT_EQ(folder[0]->name, "Cow");
    EXPECT_EQ(folder[1]->name, "Dog");
}

TEST_F(SpriteLibraryTest, PathsThatLeaveTheResourcesFolderAreRefused) {
    // The file really exists beside the folder, so a refusal comes from the path and not from a
    // missing file.
    std::ofstream(root.parent_path() / "outside.png") << "x";
    SpriteLibrary sprites(root);
    EXPECT_FALSE(sprites.GetSprite("../outside"));
    EXPECT_FALSE(sprites.GetSprite("/etc/passwd"));
    EXPECT_TRUE(sprites.GetSpritesInFolder("../").empty());
    std::filesystem::remove(root.parent_path() / "outside.png");
}

TEST_F(SpriteLibraryTest, ABadManifestNamesItsPlace) {
    struct Case {
        const char* text;
        int line;
        const char* words;
    };
    // Lines count from 1 and point at the faulty entry. In the last case the key is written with
    // an escape that JSON reads as "A/B", and its line must still be found.
    const Case cases[] = {
        {"{\n  \"A/B\": {\"emoji\": 3}\n}", 2, "emoji"},
        {"{\n\n  \"A/B\": {\"emoji\": \"x\", \"background\": \"green\"}\n}", 3, "background"},
        {"{\n  \"../A\": {\"emoji\": \"x\"}\n}", 2, "resources folder"},
        {"{\n  \"A\": {\"emoji\": \"x\",,}\n}", 2, "JSON"},
        // The entry's own key, not an earlier text that reads the same.
        {"{\n  \"A/A\": {\"emoji\": \"A/B\"},\n  \"A/B\": {\"emoji\": 3}\n}", 3, "emoji"},
        {"{\n  \"A/\\u0042\": {\"emoji\": 3}\n}", 2, "emoji"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SpriteLibrary sprites;
        try {
            sprites.LoadManifest(c.text, "sprites.json");
            // Reached only if the faulty manifest was taken without an exception.
            ADD_FAILURE() << "accepted";
        } catch (const Tallgrass::DataError& error) {
            EXPECT_EQ(error.Resource(), "sprites.json");
            EXPECT_EQ(error.Line(), c.line);
            EXPECT_NE(std::string(error.what()).find(c.words), std::string::npos) << error.what();
        }
    }
}

// Each entry is checked for every fault; a faulty entry is left out and the good ones
// still draw.
TEST_F(SpriteLibraryTest, EveryFaultOfTheManifestIsReportedAndTheGoodEntriesKept) {
    // Replaces the manifest that SetUp wrote. The first entry has two faults and must give two
    // messages.
    std::ofstream(root / "sprites.json") << R"({
  "A/Bad": {"emoji": "", "shape": "star"},
  "A/Good": {"emoji": "x"},
  "A/Worse": {"emoji": "y", "scale": 2}
})";
    Tallgrass::DataErrors errors;
    // Given a place to collect errors, the constructor records them and carries on; without one,
    // as in the last check, it throws them together as a list.
    SpriteLibrary sprites(root, errors);
    // Each message gives line and column, and the column is 3 because two spaces stand before the
    // key. Both faults of the first entry therefore share the place 2:3.
    EXPECT_EQ(Tallgrass::Testing::Messages(errors),
              (std::vector<std::string>{
                  "sprites.json:2:3: \"A/Bad\" has no \"emoji\" text",
                  "sprites.json:2:3: \"A/Bad\" has a \"shape\" other than \"circle\", \"rounded\" or \"none\"",
                  "sprites.json:4:3: \"A/Worse\" has a \"scale\" that is not a number above 0 and at most 1",
              }));
    EXPECT_TRUE(sprites.GetSprite("A/Good"));
    EXPECT_FALSE(sprites.GetSprite("A/Bad"));
    EXPECT_FALSE(sprites.GetSprite("A/Worse"));
    EXPECT_THROW(SpriteLibrary{root}, Tallgrass::DataErrorList);
}

TEST_F(SpriteLibraryTest, AManifestLargerThan16MBIsRefused) {
    // The spaces alone fill the limit and the braces put the file 2 bytes over it. Without the
    // limit this would be a valid empty manifest, so the size is its only fault.
    std::ofstream(root / "sprites.json") << std::string(Tallgrass::MaxReadFileBytes, ' ') << "{}";
    Tallgrass::DataErrors errors;
    SpriteLibrary sprites(root, errors);
    ASSERT_EQ(errors.Count(), 1u);
    // Searching backwards from position 0 can only match at the very start, so this checks how the
    // message begins.
    EXPECT_EQ(Tallgrass::Testing::Messages(errors).front().rfind("sprites.json: is larger than 16 MB", 0), 0u);
}

TEST_F(SpriteLibraryTest, TheShippedManifestHasEveryAnimalOfTheDataTables) {
    SpriteLibrary sprites(std::filesystem::path(TALLGRASS_SOURCE_DIR) / "resources");
    std::ifstream table(std::filesystem::path(TALLGRASS_SOURCE_DIR) / "resources/GeneratorData.csv");
    std::string line;
    // The first line holds the column headings and is not an animal.
    std::getline(table, line);
    int animals = 0;
    while (std::getline(table, line)) {
        if (line.empty()) continue;
        // The name is the text before the first comma, or the whole line if it has none.
        const std::string name = line.substr(0, line.find(','));
        SCOPED_TRACE(name);
        EXPECT_TRUE(sprites.GetSprite("Images/UI/Generators/1x/" + name));
        ++animals;
    }
    // Equal counts also rule out sprites in the folder that the table does not name, which the
    // lookups above could not show.
    EXPECT_EQ(static_cast<int>(sprites.GetSpritesInFolder("Images/UI/Generators/1x").size()), animals);
    for (const char* path : {"Images/UI/SideBoosters/default", "Images/UI/SideBoosters/default_art",
                             "Images/UI/SideBoosters/default_ads", "Images/UI/SideBoosters/Van",
                             "Images/UI/Settings/1x/Sound-True", "Images/UI/Settings/1x/Vib-False"})
        EXPECT_TRUE(sprites.GetSprite(path)) << path;
}

}  // namespace
