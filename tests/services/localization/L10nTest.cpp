/*
 * Checks the game's texts: how a language is picked, switched, remembered across launches and
 * looked up, and how faulty language files are reported. The fixture offers two small languages,
 * Alpha and Beta, in a temporary resource folder; Alpha comes first and is therefore the default.
 * Serialize stores the choice as a JSON file and its SHA-1 digest in the preferences, and the next
 * start follows the file only if the two match and the language is shipped. Relaunch imitates such
 * a start within the process.
 */
#include "services/localization/L10n.h"

#include <nlohmann/json.hpp>

#include "common/DataDirectoryTest.h"
#include "common/DataErrorMessages.h"
#include "core/DataError.h"
#include "core/FileRead.h"
#include "persistence/HashHelper.h"
#include "services/localization/LanguageFile.h"

namespace {

namespace fs = std::filesystem;
using Tallgrass::DataError;
using Tallgrass::ResourceLoader;
using Tallgrass::Helpers::HashHelper;
using Tallgrass::Services::Localization::L10n;

// Two small languages of our own, so the tests do not depend on the shipped texts.
class L10nTest : public Tallgrass::Testing::DataDirectoryTest {
protected:
    // The root is chosen and filled before the base class sets up, so ResourcesRoot has its value
    // and the files exist by the time the base may ask for them.
    void SetUp() override {
        // The random number keeps test processes running side by side out of each other's folder.
        resourceRoot = fs::temp_directory_path() / ("tallgrass-l10n-" + std::to_string(std::random_device{}()));
        WriteFile(resourceRoot / "L10n" / "Alpha.json", R"({"level": "Level", "sec": "sec"})");
        WriteFile(resourceRoot / "L10n" / "Beta.json", "{\n  \"level\": \"Stufe\",\n  \"sec\": \"Sek.\"\n}");
        DataDirectoryTest::SetUp();
    }
    void TearDown() override {
        DataDirectoryTest::TearDown();
        fs::remove_all(resourceRoot);
    }
    fs::path ResourcesRoot() const override { return resourceRoot; }

    // A remembered-language file with a matching digest.
    void Remember(const std::string& json) {
        // The digest covers the JSON without the line feed that ends the file, just as Serialize
        // stores it. It is set in the preferences here but not saved.
        WriteFile(L10n::L10nFilePath(), json + "\n");
        preferences->SetString(L10n::DigestKey, HashHelper::ComputeSHA1Hash(json));
    }
    // As the next launch: the singleton and the preferences come from disk again.
    L10n& Relaunch() {
        L10n::ResetInstance();
        OpenPreferences();
        // Cleared so that later checks see just what the new start logged.
        log.lines.clear();
        return L10n::t();
    }

    fs::path resourceRoot;
};

TEST_F(L10nTest, AMissingKeyGivesTheKeyMarkedAsNotAdded) {
    EXPECT_EQ(L10n::t()["level"], "Level");
    // An unknown key is no error: the marked key is returned, so the gap is visible in the text
    // itself.
    EXPECT_EQ(L10n::t()["hours"], "hours IS NOT ADDED");
}

TEST_F(L10nTest, WithoutARememberedFileTheFirstLanguageIsUsedAndThatIsLoggedOnce) {
    EXPECT_EQ(L10n::t().Language(), "Alpha");
    // A further call finds the instance made and does not look for the file again, so the message
    // stays at one.
    L10n::t();
    EXPECT_EQ(log.Count("L10n: L10n directory or the l10n.json does not exist"), 1u);
    EXPECT_EQ(L10n::t().Languages(), (std::vector<std::string>{"Alpha", "Beta"}));
}

TEST_F(L10nTest, ASwitchedLanguageIsAnnouncedAndRememberedAcrossALaunch) {
    int changed = 0;
    L10n::LanguageChanged.Subscribe([&] { ++changed; });
    L10n::SetLanguage("Beta");
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(L10n::t()["level"], "Stufe");
    L10n::Serialize();
    EXPECT_EQ(ReadFile(L10n::L10nFilePath()), "{\"language\":\"Beta\"}\n");
    EXPECT_EQ(Relaunch().Language(), "Beta");
    EXPECT_FALSE(log.Contains("L10n:"));
}

// Every pause remembers the language: one that has not changed since is on the disk
// already, file and digest, and is not written again.
TEST_F(L10nTest, AnUnchangedChoiceIsNotWrittenAgain) {
    L10n::SetLanguage("Beta");
    L10n::Serialize();
    const fs::path preferencesFile = dataDir / Tallgrass::Persistence::PreferenceStore::FileName;
    // An old time stamp makes a rewrite visible, which could otherwise land on the same time as
    // the first write.
    const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const fs::path& file : {L10n::L10nFilePath(), preferencesFile}) fs::last_write_time(file, anHourAgo);
    L10n::Serialize();
    EXPECT_EQ(fs::last_write_time(L10n::L10nFilePath()), anHourAgo);
    EXPECT_EQ(fs::last_write_time(preferencesFile), anHourAgo);

    // A lost digest, or another language, is written.
    preferences->DeleteKey(L10n::DigestKey);
    // The file still holds Beta; the lost digest alone is reason enough to write.
    L10n::Serialize();
    EXPECT_EQ(preferences->GetString(L10n::DigestKey), HashHelper::ComputeSHA1Hash("{\"language\":\"Beta\"}"));
    L10n::SetLanguage("Alpha");
    L10n::Serialize();
    EXPECT_EQ(ReadFile(L10n::L10nFilePath()), "{\"language\":\"Alpha\"}\n");
    EXPECT_EQ(Relaunch().Language(), "Alpha");
}

TEST_F(L10nTest, AnUnshippedLanguageIsRefusedAndChangesNothing) {
    int changed = 0;
    L10n::LanguageChanged.Subscribe([&] { ++changed; });
    // A name is accepted only if it is one of the shipped languages, so paths into or out of the
    // resource folder are refused just like an unknown name, and no change is announced.
    for (const char* name : {"Gamma", "../../x", "L10n/Beta", ""}) {
        SCOPED_TRACE(name);
        L10n::SetLanguage(name);
        EXPECT_EQ(L10n::t().Language(), "Alpha");
        EXPECT_TRUE(log.Contains("is not a shipped language"));
    }
    EXPECT_EQ(changed, 0);
}

TEST_F(L10nTest, ARememberedFileThatCannotBeTrustedGivesTheDefaultLanguage) {
    // Apart from the two digest cases, Remember's matching digest stays in place, so the digest is
    // not what refuses the file. The oversized file begins with spaces, which JSON allows, so just
    // its size is wrong. A null in logged means that no message is checked.
    const struct {
        const char* name;
        std::function<void()> prepare;
        const char* logged;
    } cases[] = {
        {"digest differs",
         [this] {
             Remember(R"({"language":"Beta"})");
             preferences->SetString(L10n::DigestKey, "0000");
         },
         "L10n: Hashes do not match"},
        {"digest lost",
         [this] {
             Remember(R"({"language":"Beta"})");
             preferences->DeleteKey(L10n::DigestKey);
         },
         "L10n: Hashes do not match"},
        {"no language member", [this] { Remember(R"({"other":"Beta"})"); }, nullptr},
        {"a forged name", [this] { Remember(R"({"language":"../../x"})"); }, "is not shipped"},
        {"a language no longer shipped", [this] { Remember(R"({"language":"Gamma"})"); },
         "is not shipped"},
        {"not JSON", [this] { Remember("{\"language\":"); }, "is not a language choice"},
        {"larger than 16 MB",
         [this] { Remember(std::string(Tallgrass::MaxReadFileBytes, ' ') + R"({"language":"Beta"})"); },
         "l10n.json is larger than 16 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        // Relaunch reads the preferences from disk; an unsaved digest would turn the other cases
        // into hash mismatches.
        preferences->Save();
        EXPECT_EQ(Relaunch().Language(), "Alpha");
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
    }
}

TEST_F(L10nTest, APauseBeforeAnyTextWasAskedRemembersNullAndTheNextStartUsesTheDefault) {
    // No text was asked for, so no language is loaded yet and null is stored in its place. The
    // next start accepts that in silence.
    L10n::Serialize();
    EXPECT_EQ(ReadFile(L10n::L10nFilePath()), "null\n");
    EXPECT_EQ(preferences->GetString(L10n::DigestKey), HashHelper::ComputeSHA1Hash("null"));
    EXPECT_EQ(Relaunch().Language(), "Alpha");
    EXPECT_FALSE(log.Contains("L10n:"));
}

TEST_F(L10nTest, AMalformedLanguageFileNamesItsPlace) {
    const struct {
        const char* text;
        int line;
        int column;
    } cases[] = {
        {"{\n  \"level\": \"Level\",\n  \"sec\" \"sec\"\n}", 3, 13},  // the end of the unexpected token
        {"{\n  \"level\": 5\n}", 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Tallgrass::Services::Localization::ParseLanguageFile({"L10n/Alpha", "L10n/Alpha.json", c.text});
            ADD_FAILURE() << "no error";
        } catch (const DataError& error) {
            EXPECT_EQ(error.Resource(), "L10n/Alpha.json");
            EXPECT_EQ(error.Line(), c.line);
            EXPECT_EQ(error.Column(), c.column);
        }
    }
    // Valid JSON is not enough; the top level has to be an object.
    EXPECT_THROW(Tallgrass::Services::Localization::ParseLanguageFile({"L10n/A", "L10n/A.json", "[\"x\"]"}),
                 DataError);
}

TEST_F(L10nTest, TheDataCheckNamesALanguageWhoseKeysDiffer) {
    EXPECT_NO_THROW(Tallgrass::Services::Localization::CheckLanguageFiles(*resources));
    // Alpha, the first language, is the measure, and keys are compared both ways: lacking and
    // surplus.
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {R"({"level": "Taso"})", "Gamma.json: lacks the key \"sec\" of L10n/Alpha.json"},
        {R"({"level": "Taso", "sec": "s", "hours": "t"})", "has the key \"hours\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        WriteFile(resourceRoot / "L10n" / "Gamma.json", c.text);
        try {
            Tallgrass::Services::Localization::CheckLanguageFiles(*resources);
            ADD_FAILURE() << "no error";
        } catch (const DataError& error) {
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
}

// Every file is read for its own faults, and a file's faults do not stop the next.
TEST_F(L10nTest, TheDataCheckReportsEveryFaultOfEveryLanguage) {
    WriteFile(resourceRoot / "L10n" / "Beta.json", "{\n  \"level\": 5,\n  \"sec\": [\"s\"]\n}");
    WriteFile(resourceRoot / "L10n" / "Gamma.json", R"({"hours": "h"})");
    WriteFile(resourceRoot / "L10n" / "Delta.json", "{\"level\": ");
    Tallgrass::DataErrors errors;
    Tallgrass::Services::Localization::CheckLanguageFiles(*resources, errors);
    const auto messages = Tallgrass::Testing::Messages(errors);
    // Beta gives two, its keys being there with wrong values; Delta gives one, as it cannot be
    // parsed and so has no keys to compare; Gamma lacks two keys and has one too many. The files
    // come in order of name.
    ASSERT_EQ(messages.size(), 6u) << ::testing::PrintToString(messages);
    EXPECT_EQ(messages[0], "L10n/Beta.json:2:3: \"level\" must hold a text, not number");
    EXPECT_EQ(messages[1], "L10n/Beta.json:3:3: \"sec\" must hold a text, not array");
    EXPECT_EQ(messages[2].rfind("L10n/Delta.json:1:", 0), 0u) << messages[2];
    EXPECT_EQ(messages[3], "L10n/Gamma.json: lacks the key \"level\" of L10n/Alpha.json");
    EXPECT_EQ(messages[4], "L10n/Gamma.json: lacks the key \"sec\" of L10n/Alpha.json");
    EXPECT_EQ(messages[5], "L10n/Gamma.json: has the key \"hours\", which L10n/Alpha.json does not have");
}

TEST_F(L10nTest, TheLoaderRefusesLanguageNamesThatLeaveTheResources) {
    EXPECT_THROW(ResourceLoader::Registered().LoadText("L10n/../../x"), Tallgrass::ResourceError);
}

// The shipped languages: English first, and every language with exactly its keys.
TEST(ShippedLanguagesTest, EveryLanguageHasExactlyTheKeysOfEnglish) {
    // Reads the real resources of the source tree, not the fixture's two languages.
    ResourceLoader loader(fs::path(TALLGRASS_SOURCE_DIR) / "resources");
    const auto names = loader.ListTexts("L10n");
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names.front(), "L10n/English");
    auto keysOf = [&](const std::string& name) {
        std::vector<std::string> keys;
        for (const auto& [key, text] : Tallgrass::Services::Localization::ParseLanguageFile(loader.LoadText(name))) {
            EXPECT_FALSE(text.empty()) << name << ": " << key;
            keys.push_back(key);
        }
        return keys;
    };
    const auto english = keysOf("L10n/English");
    // The languages are compared only with English below, so a key dropped from all of them would
    // pass without this list.
    for (const char* key :
         {"level", "hours", "sec", "hearts", "plantToUnlock", "animalUpgradesTitle", "plantAnimalTitle",
          "requiredLevel", "Food", "Petting", "Vaccine", "FoodDesc", "PettingDesc", "VaccineDesc", "FoodSpecDesc",
          "PettingSpecDesc", "VaccineSpecDesc", "LevelUpInfo", "WhileAwayInfo", "Van", "Ship", "Tractor",
          "InstantHeart", "InstantTimeJump", "Multiplier-2", "Multiplier-4", "Multiplier-8", "Multiplier-10",
          "Multiplier-20", "Multiplier-50"})
        EXPECT_NE(std::find(english.begin(), english.end(), key), english.end()) << key;
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(keysOf(name), english);
    }
}

}  // namespace
