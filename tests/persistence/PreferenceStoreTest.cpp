#include "persistence/PreferenceStore.h"

#include <cmath>
#include <limits>

#include "common/DataDirectoryTest.h"
#include "core/FileRead.h"

namespace {

namespace fs = std::filesystem;
using Tallgrass::Persistence::PreferenceStore;

class PreferenceStoreTest : public Tallgrass::Testing::DataDirectoryTest {
protected:
    fs::path File() const { return dataDir / PreferenceStore::FileName; }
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
    preferences->SetString("com.tallgrassgames.serializer.gameData.json", "NaN");
    ASSERT_TRUE(preferences->Save());
    OpenPreferences();
    EXPECT_EQ(preferences->GetInt("rateUsState"), -7);
    EXPECT_EQ(preferences->GetFloat("camPosX"), 2.8f);
    EXPECT_TRUE(std::isnan(preferences->GetFloat("odd")));
    // A text that looks like a float stays a text.
    EXPECT_EQ(preferences->GetString("com.tallgrassgames.serializer.gameData.json"), "NaN");
    EXPECT_FALSE(fs::exists(dataDir / "preferences.json.tmp"));
}

TEST_F(PreferenceStoreTest, AMissingKeyOrAValueOfAnotherKindGivesTheDefault) {
    preferences->SetInt("sound", 1);
    EXPECT_EQ(preferences->GetInt("music", 5), 5);
    EXPECT_EQ(preferences->GetFloat("sound", 0.5f), 0.5f);
    EXPECT_EQ(preferences->GetString("sound", "x"), "x");
    EXPECT_TRUE(preferences->HasKey("sound"));
    preferences->DeleteKey("sound");
    EXPECT_FALSE(preferences->HasKey("sound"));
    EXPECT_EQ(preferences->GetInt("sound", 3), 3);
}

TEST_F(PreferenceStoreTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    const char* files[] = {
        "{\"int\":{\"Version\":1",                 // cut short
        "[1,2,3]",                                 // not an object
        "{\"int\":{\"Version\":5000000000}}",      // out of range
        "{\"string\":{\"a\":7}}",                  // wrong kind
        "",                                        // empty
    };
    for (const char* text : files) {
        SCOPED_TRACE(text);
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        log.lines.clear();
        WriteFile(File(), text);
        OpenPreferences();
        EXPECT_FALSE(preferences->HasKey("Version"));
        EXPECT_TRUE(log.Contains("PreferenceStore: "));
        EXPECT_EQ(FilesStartingWith("preferences.unreadable-"), 1u);
        EXPECT_EQ(ReadFile(File()), text);  // untouched until the next save
        preferences->SetInt("Version", 1);
        EXPECT_TRUE(preferences->Save());
        OpenPreferences();
        EXPECT_EQ(preferences->GetInt("Version"), 1);
    }
}

TEST_F(PreferenceStoreTest, AFileLargerThan16MBIsKeptAsideWithTheReason) {
    WriteFile(File(), std::string(Tallgrass::MaxReadFileBytes, ' ') + R"({"int":{"Version":1}})");
    OpenPreferences();
    EXPECT_FALSE(preferences->HasKey("Version"));
    EXPECT_TRUE(log.Contains("(the file is larger than 16 MB"));
    EXPECT_EQ(FilesStartingWith("preferences.unreadable-"), 1u);
}

// A value nested 200000 deep is read without recursion and refused like any other.
TEST_F(PreferenceStoreTest, ADeeplyNestedValueIsKeptAside) {
    const std::size_t depth = 200000;
    WriteFile(File(), R"({"int":{"Version":)" + std::string(depth, '[') + std::string(depth, ']') + "}}");
    OpenPreferences();
    EXPECT_FALSE(preferences->HasKey("Version"));
    EXPECT_TRUE(log.Contains("\"Version\" is not a 32-bit integer"));
}

TEST_F(PreferenceStoreTest, ASaveTheDiskRefusesIsLoggedAndKeepsTheValuesInMemory) {
    // A folder in place of the file's parent: no user, root included, can write there.
    WriteFile(dataDir / "blocker", "x");
    PreferenceStore store(dataDir / "blocker" / PreferenceStore::FileName);
    store.SetInt("sound", 0);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains("PreferenceStore: cannot save the preferences"));
    EXPECT_EQ(store.GetInt("sound", 1), 0);
}

}  // namespace
