/*
 * Checks that preferences survive a relaunch and that a damaged file costs as little as possible.
 * Values live in memory, by key and kind, until Save() writes them; OpenPreferences() stands for a
 * new launch and reads the file again. Where a file exists but can't be read in full, the readable
 * entries are kept, the reason is logged and a copy is put aside, while the file itself stays
 * until the next save. A missing file is normal and reported nowhere.
 */
#include "persistence/PreferenceStore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/DataDirectoryTest.h"
#include "core/FileRead.h"

namespace {

namespace fs = std::filesystem;
using Tallgrass::Persistence::PreferenceStore;

class PreferenceStoreTest : public Tallgrass::Testing::DataDirectoryTest {
protected:
    fs::path File() const { return dataDir / PreferenceStore::FileName; }
    // Matches by prefix because the rest of a kept file's name varies. The search may start only
    // at position 0, so a prefix further inside a name doesn't count.
    std::size_t FilesStartingWith(const std::string& prefix) const {
        std::size_t count = 0;
        for (const auto& entry : fs::directory_iterator(dataDir))
            if (entry.path().filename().string().rfind(prefix, 0) == 0) ++count;
        return count;
    }
};

TEST_F(PreferenceStoreTest, ValuesOfEveryKindSurviveASaveAndANewLaunch) {
    preferences->SetInt("rateUsState", -7);
    preferences->SetFloat("camPosX", 2.8f);
    preferences->SetFloat("odd", std::numeric_limits<float>::quiet_NaN());
    // The same three letters as the NaN stored above; the two must come back as different kinds.
    preferences->SetString("com.tallgrassgames.serializer.gameData.json", "NaN");
    ASSERT_TRUE(preferences->Save());
    OpenPreferences();
    EXPECT_EQ(preferences->GetInt("rateUsState"), -7);
    EXPECT_EQ(preferences->GetFloat("camPosX"), 2.8f);
    EXPECT_TRUE(std::isnan(preferences->GetFloat("odd")));
    // A text that looks like a float stays a text.
    EXPECT_EQ(preferences->GetString("com.tallgrassgames.serializer.gameData.json"), "NaN");
    // No temporary file may remain after a successful save.
    EXPECT_FALSE(fs::exists(dataDir / "preferences.json.tmp"));
}

TEST_F(PreferenceStoreTest, AMissingKeyOrAValueOfAnotherKindGivesTheDefault) {
    preferences->SetInt("sound", 1);
    EXPECT_EQ(preferences->GetInt("music", 5), 5);
    // The stored int 1 isn't converted to 1.0f; a key of another kind counts as absent for this
    // getter.
    EXPECT_EQ(preferences->GetFloat("sound", 0.5f), 0.5f);
    EXPECT_EQ(preferences->GetString("sound", "x"), "x");
    EXPECT_TRUE(preferences->HasKey("sound"));
    preferences->DeleteKey("sound");
    EXPECT_FALSE(preferences->HasKey("sound"));
    EXPECT_EQ(preferences->GetInt("sound", 3), 3);
}

// A value that cannot be read costs that value, not the file: the player's other
// settings, and the save's digest among them, stay. The file is kept aside as it was.
TEST_F(PreferenceStoreTest, AnEntryThatCannotBeReadCostsOnlyThatEntry) {
    const struct {
        const char* name;
        const char* text;
        std::vector<std::string> kept;  // of "music" (int), "camPosX" (float), "key" (text)
    } cases[] = {
        {"a fraction for an int", R"({"int":{"sound":1.5,"music":1},"string":{"key":"v"}})", {"music", "key"}},
        {"out of range", R"({"int":{"Version":5000000000,"music":0}})", {"music"}},
        {"a number for a text", R"({"string":{"a":7,"key":"x"}})", {"key"}},
        {"an object for a value", R"({"int":{"a":{"b":1},"music":2},"float":{"camPosX":[1]}})", {"music"}},
        {"a section that is no object", R"({"int":[1],"float":{"camPosX":2.5}})", {"camPosX"}},
        {"cut short in a value", R"({"int":{"music":1,"Version":1)", {"music"}},
        {"cut short in a text", R"({"float":{"camPosX":-1.0},"string":{"key":"abc)", {"camPosX"}},
        {"cut short after a comma", R"({"int":{"music":3},)", {"music"}},
        {"not an object", "[1,2,3]", {}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with an empty folder, so that exactly one kept file can be expected
        // further down.
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        log.lines.clear();
        WriteFile(File(), c.text);
        OpenPreferences();
        auto kept = [&](const std::string& key) { return std::count(c.kept.begin(), c.kept.end(), key) != 0; };
        EXPECT_EQ(preferences->HasKey("music"), kept("music"));
        EXPECT_EQ(preferences->HasKey("camPosX"), kept("camPosX"));
        EXPECT_EQ(preferences->HasKey("key"), kept("key"));
        // No row has a usable Version. In the row cut short after \"Version\":1 the number may
        // have lost digits, so it is dropped, while music before it was ended by a comma and
        // stays.
        EXPECT_FALSE(preferences->HasKey("Version"));
        EXPECT_FALSE(preferences->HasKey("sound"));
        EXPECT_TRUE(log.Contains("PreferenceStore: "));
        EXPECT_EQ(FilesStartingWith("preferences.unreadable-"), 1u);
        EXPECT_EQ(ReadFile(File()), c.text);  // untouched until the next save
        preferences->SetInt("Version", 1);
        EXPECT_TRUE(preferences->Save());
        OpenPreferences();
        EXPECT_EQ(preferences->GetInt("Version"), 1);
        // Saving after a partial read must write the rescued entries along with the new one.
        EXPECT_EQ(preferences->HasKey("music"), kept("music"));
    }
    // The values read are the ones written.
    WriteFile(File(), R"({"int":{"music":3,"sound":0.5},"float":{"camPosX":-1.0},"string":{"key":"v"}})");
    OpenPreferences();
    // The presence checks above don't look at values; here sound is refused as 0.5 while its
    // neighbours must keep theirs.
    EXPECT_EQ(preferences->GetInt("music"), 3);
    EXPECT_EQ(preferences->GetFloat("camPosX"), -1.0f);
    EXPECT_EQ(preferences->GetString("key"), "v");
}

TEST_F(PreferenceStoreTest, NoFileIsAnEmptyStoreAndNothingToReport) {
    OpenPreferences();
    EXPECT_FALSE(preferences->HasKey("Version"));
    // A first launch has no file, so a log line here would be a false alarm.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(FilesStartingWith("preferences.unreadable-"), 0u);
}

TEST_F(PreferenceStoreTest, AFileLargerThan16MBIsKeptAsideWithTheReason) {
    // Leading spaces are valid JSON and the object after them is well formed, so only the size can
    // be the reason for the refusal.
    WriteFile(File(), std::string(Tallgrass::MaxReadFileBytes, ' ') + R"({"int":{"Version":1}})");
    OpenPreferences();
    EXPECT_FALSE(preferences->HasKey("Version"));
    EXPECT_TRUE(log.Contains("(the file is larger than 16 MB"));
    EXPECT_EQ(FilesStartingWith("preferences.unreadable-"), 1u);
}

// A value nested 200000 deep is read without recursion and refused like any other.
TEST_F(PreferenceStoreTest, ADeeplyNestedValueIsKeptAside) {
    // The brackets are balanced, so the document is well formed and the value is refused for its
    // kind alone, as the logged reason shows.
    const std::size_t depth = 200000;
    WriteFile(File(), R"({"int":{"Version":)" + std::string(depth, '[') + std::string(depth, ']') + "}}");
    OpenPreferences();
    EXPECT_FALSE(preferences->HasKey("Version"));
    EXPECT_TRUE(log.Contains("\"Version\" is not a 32-bit integer"));
}

TEST_F(PreferenceStoreTest, ASaveTheDiskRefusesIsLoggedAndKeepsTheValuesInMemory) {
    // A folder in place of the file's parent: no user, root included, can write there.
    WriteFile(dataDir / "blocker", "x");
    // A separate store with its own path, which leaves the fixture's preferences out of this test.
    PreferenceStore store(dataDir / "blocker" / PreferenceStore::FileName);
    store.SetInt("sound", 0);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains("PreferenceStore: cannot save the preferences"));
    // The default of 1 differs from the stored 0, so a lost value would be noticed.
    EXPECT_EQ(store.GetInt("sound", 1), 0);
}

}  // namespace
