/*
 * Saves and loads games through real files and checks what the next start makes of them. A
 * document goes to a temporary file, its SHA-1 digest is stored beside the save and in the
 * preferences, and the temporary file is then renamed over the save. The tests damage, remove or
 * interrupt one of these parts, relaunch, and look at the game, the log and the folder. Where a
 * test saves one game and loads another, the first is destroyed before the load, because the
 * running game is registered in the shared Servarium.
 */
#include "persistence/Serializer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <regex>

#include "boosters/SideBoosterManager.h"
#include "common/DataDirectoryTest.h"
#include "core/FileRead.h"
#include "game/Game.h"
#include "economy/Generator.h"
#include "persistence/HashHelper.h"
#include "persistence/JsonValues.h"
#include "persistence/SaveFaultHook.h"

namespace {

namespace fs = std::filesystem;
using Tallgrass::LocalDateTime;
using Tallgrass::Helpers::HashHelper;
using Tallgrass::Models::Game;
using Tallgrass::Models::Generator;
using Tallgrass::Persistence::Json;
using Tallgrass::Services::Serializer::Serializer;

// The clock, the log, the preferences and the data directory come from the base class. The helpers
// here put a save on the disk, start again from it and find what was set aside.
class SerializerTest : public Tallgrass::Testing::DataDirectoryTest {
protected:
    // Both at() and the reference cast throw on a wrong place or kind, so the caller gets a real
    // Generator or a failed test.
    static Generator& GeneratorAt(Game& game, std::size_t environment, std::size_t index) {
        return dynamic_cast<Generator&>(*game.environments.at(environment)->generatorBases.at(index));
    }

    // A game with something to lose: a planted, upgraded animal and odd amounts.
    std::unique_ptr<Game> PlayedGame() {
        auto game = Game::CreateNew();
        Generator& dog = GeneratorAt(*game, 0, 0);
        game->PlantGenerator(dog, false);
        // The half shows whether fractions survive the document.
        game->mainCurrency = 1000.5;
        dog.Upgrade(1);
        // A new game has 50 here. Finding 7 after a load therefore proves that the value came from
        // the document, and many tests below rely on this.
        game->secCurrency = 7;
        // No double is exactly 1.2, so the exact comparison after a load also tests the number's
        // text.
        game->levelManager->levelProgress = 1.2;
        game->HowToPlayState = Tallgrass::Models::HowToPlayState::TapState;
        return game;
    }

    // A played game on the disk, and a fresh log for what its next start says.
    void SavePlayedGame() {
        // The game is local and is gone when this returns, which leaves the way free for the load
        // that follows.
        auto game = PlayedGame();
        // A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_TRUE(Serializer::Serialize(*game));
        log.lines.clear();
    }

    // The paths are spelled out here and not asked of the serializer, so a changed file name or
    // folder makes the tests fail instead of moving along with it.
    fs::path File() const { return dataDir / "GameData" / "gameData.json"; }
    fs::path DigestFile() const { return dataDir / "GameData" / "gameData.json.sha1"; }

    // A document the game did not write, with a digest that matches it.
    void StoreDocument(const std::string& text) {
        // The file and both digests agree, so the document passes the digest check and can be
        // refused only for its size or contents.
        WriteFile(File(), text);
        WriteFile(DigestFile(), HashHelper::ComputeSHA1Hash(text));
        preferences->SetString(Serializer::DigestKey, HashHelper::ComputeSHA1Hash(text));
        // Relaunch opens a new store from the disk and would not see a value that was set but not
        // saved.
        preferences->Save();
    }

    std::vector<fs::path> RejectedFiles() const {
        std::vector<fs::path> found;
        // Before the first save there is no folder, and the iterator would throw on it.
        if (!fs::exists(File().parent_path())) return found;
        for (const auto& entry : fs::directory_iterator(File().parent_path()))
            if (entry.path().filename().string().rfind("gameData.rejected-", 0) == 0) found.push_back(entry.path());
        // The names carry the time of the refusal, so sorting puts the oldest first and the newest
        // last. A directory listing alone has no fixed order.
        std::sort(found.begin(), found.end());
        return found;
    }

    // As the next launch does: a new preference store from disk, then the load.
    std::unique_ptr<Game> Relaunch() {
        // The order matters: the load asks the preferences for the digest, and they must be the
        // ones from the disk.
        OpenPreferences();
        return Serializer::Deserialize<Game>();
    }
};

// Values are compared with the saved document where the game computes them, and with plain numbers
// where the test has set them.
TEST_F(SerializerTest, AGameComesBackWithEveryMemberAndGeneratorsAsGenerators) {
    auto game = PlayedGame();
    // The multiplier is saved as the running boosters made it.
    Tallgrass::Models::Boosters::SideBoosterManager::GetSideBoosterOfType("Multiplier-4")->Use();
    ASSERT_TRUE(Serializer::Serialize(*game));
    const std::string text = ReadFile(File());
    const Json saved = Json::parse(text);
    // With the first game gone, the registered game found below can only be the loaded one.
    game.reset();

    auto loaded = Relaunch();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->mainCurrency, saved["income"].get<double>());
    EXPECT_EQ(loaded->secCurrency, 7);
    // The used booster's factor, 4, on a multiplier of 1.
    EXPECT_EQ(loaded->multiplier, 4);
    EXPECT_EQ(loaded->HowToPlayState, Tallgrass::Models::HowToPlayState::TapState);
    EXPECT_EQ(loaded->levelManager->levelProgress, 1.2);
    EXPECT_TRUE(loaded->IsFirstSessionEnded);
    ASSERT_EQ(loaded->environments.size(), saved["environments"].size());
    const Generator& dog = GeneratorAt(*loaded, 0, 0);
    EXPECT_TRUE(dog.IsPlanted);
    // One upgrade from level 1.
    EXPECT_EQ(dog.Level(), 2);
    EXPECT_EQ(dog.Name(), "Dog");
    EXPECT_EQ(loaded->mainCurrencyPerSecond, saved["incomePerSecond"].get<float>());
    EXPECT_EQ(Tallgrass::Servarium::Request<Game>(), loaded.get());
    // The same game writes the same document.
    EXPECT_EQ(Serializer::ToText(*loaded), text);
}

TEST_F(SerializerTest, TheDocumentIsOneLineOfTaggedJsonWithoutBomOrFinalBreak) {
    auto game = PlayedGame();
    ASSERT_TRUE(Serializer::Serialize(*game));
    const std::string text = ReadFile(File());
    // The check of the first byte below needs at least one.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // 0xEF is the first byte of a UTF-8 byte order mark. The cast is needed because a signed char
    // would hold it as a negative number and the comparison would pass whatever the file holds.
    EXPECT_NE(static_cast<unsigned char>(text[0]), 0xEF);
    // The digest is taken over the bytes exactly as they are in the file; a final break added by
    // an editor would already change it.
    EXPECT_EQ(preferences->GetString(Serializer::DigestKey), HashHelper::ComputeSHA1Hash(text));

    const Json document = Json::parse(text);
    // Generators are tagged because their list holds a base class, and the reader must learn which
    // class to make. The game, its level manager and its areas have one possible class and carry
    // no tag.
    EXPECT_FALSE(document.contains("$type"));
    EXPECT_FALSE(document["levelManager"].contains("$type"));
    // An empty object, neither null nor left out.
    EXPECT_EQ(document["shop"], Json::object());
    // The step is saved as its number, so renumbering the enumeration would change the meaning of
    // existing saves.
    EXPECT_EQ(document["HowToPlayState"], 1);
    std::size_t generators = 0;
    for (const auto& environment : document["environments"]) {
        EXPECT_FALSE(environment.contains("$type"));
        for (const auto& generator : environment["generatorBases"]) {
            EXPECT_EQ(generator.begin().key(), "$type");
            EXPECT_EQ(generator["$type"], "Tallgrass.Models.Generator, Tallgrass");
            ++generators;
        }
    }
    // Without this, a document with no generators would pass the loop above unchecked.
    EXPECT_GT(generators, 1u);
    // Floats in their shortest form (1.12, not 1.1200000047683716): nine digits at most.
    const std::regex costMultiplier("\"costMultiplier\":([0-9.]+)");
    std::size_t checked = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), costMultiplier); it != std::sregex_iterator(); ++it) {
        // The significant digits are counted: the point goes, then zeros at both ends are left
        // out. 1.12 becomes 112 and counts 3; 0.05 becomes 005 and counts 1; 1.1200000047683716
        // would count 17. Nine are enough to bring any float back exactly.
        std::string digits = (*it)[1].str();
        std::erase(digits, '.');
        EXPECT_LE(digits.find_last_not_of('0') + 1 - digits.find_first_not_of('0'), 9u) << (*it)[1].str();
        ++checked;
    }
    // Every generator and every main booster carries one.
    EXPECT_EQ(checked, generators + document["MainBoosters"].size());
}

TEST_F(SerializerTest, TheSaveTimeIsTheTimeOfTheSaveToTheSecond) {
    // The last argument is a part of a second, which the document drops: the saved time ends in
    // :12.
    clock.Set(LocalDateTime::FromCivil(2026, 12, 23, 13, 45, 12, 700000));
    auto game = PlayedGame();
    ASSERT_TRUE(Serializer::Serialize(*game));
    EXPECT_EQ(Json::parse(ReadFile(File()))["LastSavedDateTime"], "2026-12-23T13:45:12");
    game.reset();
    // An hour passes between the save and the next start, so the loaded time cannot be confused
    // with the time of loading.
    clock.Advance(3600);
    auto loaded = Relaunch();
    // The game is tested before its member, and both before the value is read below.
    ASSERT_TRUE(loaded && loaded->LoadedLastSavedTime);
    EXPECT_EQ(*loaded->LoadedLastSavedTime, LocalDateTime::FromCivil(2026, 12, 23, 13, 45, 12));
    // The start-up save moves the save time on; the loaded one stays.
    Serializer::Serialize(*loaded);
    // 13:45:12 plus 3600 seconds, again without the part of a second.
    EXPECT_EQ(loaded->LastSavedDateTime, LocalDateTime::FromCivil(2026, 12, 23, 14, 45, 12));
    EXPECT_EQ(*loaded->LoadedLastSavedTime, LocalDateTime::FromCivil(2026, 12, 23, 13, 45, 12));
}

// A device clock past the year 9999 must not write a save its next start refuses.
TEST_F(SerializerTest, ASaveAtTheEndOfTimeLoadsAgain) {
    clock.Set(LocalDateTime::FromCivil(9999, 12, 31, 23, 59, 55));
    // Ten seconds on would be five seconds into the year 10000, whose five digits do not fit the
    // date's form. The save holds the last second of 9999 instead.
    clock.Advance(10);
    auto game = PlayedGame();
    ASSERT_TRUE(Serializer::Serialize(*game));
    EXPECT_EQ(Json::parse(ReadFile(File()))["LastSavedDateTime"], "9999-12-31T23:59:59");
    game.reset();
    auto loaded = Relaunch();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->secCurrency, 7);
}

TEST_F(SerializerTest, AFirstStartFindsNoFileAndSaysWhere) {
    // Nothing has been saved, so the load gives no game; the caller starts a new one.
    EXPECT_FALSE(Relaunch());
    EXPECT_TRUE(log.Contains("Serializer: Serializer directory or the " + File().string() + " does not exist"));
}

TEST_F(SerializerTest, UnknownMembersAreIgnoredAndMissingOnesKeepTheirDefaults) {
    auto game = PlayedGame();
    Json document = Json::parse(Serializer::ToText(*game));
    game.reset();
    // No booster runs in this game, so the default of 1 also stands after the multipliers are
    // worked out again.
    document.erase("multiplier");
    document["somethingNew"] = {{"x", 1}};
    // A null counts as missing: the game gets the default 50, neither the saved 7 nor 0.
    document["gem"] = nullptr;
    StoreDocument(document.dump());
    auto loaded = Relaunch();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->multiplier, 1);
    EXPECT_EQ(loaded->secCurrency, 50);
    // The members around the missing ones are still read.
    EXPECT_EQ(GeneratorAt(*loaded, 0, 0).Level(), 2);
}

TEST_F(SerializerTest, ADocumentFailingTheDigestStartsFreshAndIsKeptAside) {
    const struct {
        const char* name;
        bool changeText;
    } cases[] = {{"one character changed", true}, {"both digests deleted", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Saved anew for each case, because the case before has moved the file away.
        SavePlayedGame();
        std::string text = ReadFile(File());
        if (c.changeText) {
            // The text searched for starts with six characters before the 7, so offset 6 is the
            // digit itself. The result is still good JSON of the same length, and nothing but the
            // digest can tell.
            text[text.find("\"gem\":7") + 6] = '9';
            WriteFile(File(), text);
        } else {
            // Both copies have to go, as either one alone would let the save load.
            preferences->DeleteKey(Serializer::DigestKey);
            preferences->Save();
            fs::remove(DigestFile());
        }
        // The document refused in the first case is still there during the second, so the test
        // counts the increase.
        const auto before = RejectedFiles().size();

        EXPECT_FALSE(Relaunch());
        EXPECT_TRUE(log.Contains("Serializer: Hashes do not match"));
        // The refused file is moved, not copied; left in place, it would be refused again at the
        // next start.
        EXPECT_FALSE(fs::exists(File()));
        const auto rejected = RejectedFiles();
        ASSERT_EQ(rejected.size(), before + 1);
        // The newest name sorts last, and its contents are kept to the byte.
        EXPECT_EQ(ReadFile(rejected.back()), text);
    }
    // Rejected the same second: both are there, in order.
    EXPECT_NE(RejectedFiles().front().filename().string().find("2026-12-23T10-00-00"), std::string::npos);
}

// The digest is kept twice, beside the save and in the preferences: losing either,
// or the whole preference file, costs nothing.
TEST_F(SerializerTest, ALostDigestCostsNothing) {
    const fs::path preferencesFile = dataDir / Tallgrass::Persistence::PreferenceStore::FileName;
    // Each row loses or spoils one of the two copies. In the last one the digest beside the save
    // is present but wrong, and the good copy in the preferences must still be accepted.
    const struct {
        const char* name;
        std::function<void()> lose;
    } cases[] = {
        {"preference file deleted", [&] { fs::remove(preferencesFile); }},
        {"preference file emptied", [&] { WriteFile(preferencesFile, ""); }},
        {"preference file cut short",
         [&] { WriteFile(preferencesFile, ReadFile(preferencesFile).substr(0, 30)); }},
        {"a bad value in the preferences",
         [&] { WriteFile(preferencesFile, R"({"int":{"Version":1.5}})"); }},
        {"digest deleted from the preferences",
         [&] {
             // Deleted through the open store and then saved, so the rest of the preferences stays
             // as it was.
             preferences->DeleteKey(Serializer::DigestKey);
             preferences->Save();
         }},
        {"digest beside the save deleted", [&] { fs::remove(DigestFile()); }},
        {"digest beside the save damaged", [&] { WriteFile(DigestFile(), "0123"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SavePlayedGame();
        c.lose();

        auto loaded = Relaunch();
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->secCurrency, 7);
        // A lost copy is not a changed save: neither the warning nor a file set aside may appear.
        EXPECT_FALSE(log.Contains("Hashes do not match"));
        EXPECT_TRUE(RejectedFiles().empty());
        // The next save writes both again.
        ASSERT_TRUE(Serializer::Serialize(*loaded));
        const std::string digest = HashHelper::ComputeSHA1Hash(ReadFile(File()));
        EXPECT_EQ(ReadFile(DigestFile()), digest);
        // Opened again so that the digest compared below is read from the disk, not from the
        // store's memory.
        OpenPreferences();
        EXPECT_EQ(preferences->GetString(Serializer::DigestKey), digest);
    }
}

TEST_F(SerializerTest, OnlyTheNewestFiveRejectedDocumentsAreKept) {
    for (int i = 0; i < 7; ++i) {
        // These texts have no digest anywhere, so the load refuses each of them.
        WriteFile(File(), "rejected " + std::to_string(i));
        EXPECT_FALSE(Relaunch());
        // A second between refusals gives each file its own time in its name, and the order of the
        // names is then the order of the refusals.
        clock.Advance(1);
    }
    const auto rejected = RejectedFiles();
    // Of the seven, numbers 0 to 6, the two oldest go; 2 is now the first and 6 the last.
    ASSERT_EQ(rejected.size(), 5u);
    EXPECT_EQ(ReadFile(rejected.front()), "rejected 2");
    EXPECT_EQ(ReadFile(rejected.back()), "rejected 6");
}

TEST_F(SerializerTest, ADocumentThatCannotBeReadStartsFreshWithTheReasonAndIsKeptAside) {
    auto game = PlayedGame();
    const Json good = Json::parse(Serializer::ToText(*game));
    game.reset();
    // Applies one change to a copy of the good document and gives back its text, so each row has a
    // single fault.
    auto with = [&](const std::function<void(Json&)>& change) {
        Json document = good;
        change(document);
        return document.dump();
    };
    // The reason is a part of the logged text. Where a value is at fault it names the member's
    // path, which lets a maintainer find it in the document.
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"malformed JSON", good.dump().substr(0, 200), "parse error"},
        {"not an object", "[1,2]", "the document: expected an object"},
        {"unknown class", with([](Json& d) { d["environments"][0]["generatorBases"][0]["$type"] = "Tallgrass.Models.Cow, Tallgrass"; }),
         "names no class"},
        {"other module", with([](Json& d) { d["environments"][0]["generatorBases"][0]["$type"] = "Tallgrass.Models.Generator, Other"; }),
         "names no class"},
        {"no type", with([](Json& d) { d["environments"][0]["generatorBases"][0].erase("$type"); }), "no \"$type\""},
        {"text for a number", with([](Json& d) { d["income"] = "lots"; }), "income: expected a number"},
        {"level out of range", with([](Json& d) { d["environments"][1]["generatorBases"][0]["level"] = 70000; }),
         "environments[1].generatorBases[0].level"},
        {"fraction for an integer", with([](Json& d) { d["gem"] = 2.5; }), "gem: expected an integer"},
        {"unknown tutorial step", with([](Json& d) { d["HowToPlayState"] = 99; }), "HowToPlayState"},
        {"bad date", with([](Json& d) { d["LastSavedDateTime"] = "yesterday"; }), "LastSavedDateTime"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.lines.clear();
        // The paths were collected beforehand, so removing the files does not disturb the loop.
        for (const auto& old : RejectedFiles()) fs::remove(old);
        // Signed with a matching digest, or the load would stop at the hashes and not reach the
        // reason under test.
        StoreDocument(c.text);
        EXPECT_FALSE(Relaunch());
        EXPECT_TRUE(log.Contains("Serializer: the saved game cannot be read, a new game starts: "));
        EXPECT_TRUE(log.Contains(c.reason));
        // The part of the game built before the fault must be neither registered nor waiting for
        // the event checked next.
        EXPECT_FALSE(Tallgrass::Servarium::GetServicesCount<Game>());
        EXPECT_FALSE(Serializer::Deserialized.HasSubscribers());
        ASSERT_EQ(RejectedFiles().size(), 1u);
        // The document is kept exactly as it was found, even where it is not JSON at all.
        EXPECT_EQ(ReadFile(RejectedFiles().back()), c.text);
    }
}

// Blanks before a good document make it no other game, only a file no save comes near.
TEST_F(SerializerTest, ASaveLargerThan16MBStartsFreshWithTheReasonAndIsKeptAside) {
    auto game = PlayedGame();
    // The blanks alone fill the limit, so the file is too large by the length of the document.
    // JSON allows blanks in front, so only the size stands against it.
    const std::string text = std::string(Tallgrass::MaxReadFileBytes, ' ') + Serializer::ToText(*game);
    game.reset();
    StoreDocument(text);
    EXPECT_FALSE(Relaunch());
    EXPECT_TRUE(log.Contains("gameData.json is larger than 16 MB"));
    ASSERT_EQ(RejectedFiles().size(), 1u);
    // Comparing the size is enough to show that the file was set aside whole.
    EXPECT_EQ(fs::file_size(RejectedFiles().front()), text.size());
}

TEST_F(SerializerTest, RestoredObjectsFinishOnceInDocumentOrder) {
    auto game = PlayedGame();
    ASSERT_TRUE(Serializer::Serialize(*game));
    game.reset();
    int raised = 0;
    // The test's own subscriber counts the calls; it is also the one still expected at the end.
    Serializer::Deserialized.Subscribe([&] { ++raised; });
    auto loaded = Relaunch();
    ASSERT_TRUE(loaded);
    // Once for the whole document, not once for each restored object.
    EXPECT_EQ(raised, 1);
    // Identifiers are taken when a generator finishes: they grow in document order.
    std::int32_t previous = std::numeric_limits<std::int32_t>::min();
    for (auto& environment : loaded->environments) {
        for (auto& generator : environment->generatorBases) {
            // The last identifier is carried from one area to the next, so this also shows that no
            // two generators share one.
            EXPECT_GT(generator->GetIdentifier(), previous);
            previous = generator->GetIdentifier();
        }
    }
    // The registered level manager must be the loaded game's own, or other code would work on a
    // different one.
    EXPECT_EQ(Tallgrass::Servarium::Request<Tallgrass::Models::LevelManager>(), loaded->levelManager.get());
    // Nothing of the reading stays subscribed for a later load to call.
    EXPECT_EQ(Serializer::Deserialized.SubscriberCount(), 1u);
}

TEST_F(SerializerTest, AStartFinishesASaveInterruptedAfterItsDigest) {
    auto game = PlayedGame();
    ASSERT_TRUE(Serializer::Serialize(*game));
    // Two documents of the same game: one for the save's place, the newer one for the temporary
    // file.
    const std::string older = ReadFile(File());
    game->secCurrency = 12345;
    const std::string newer = Serializer::ToText(*game);
    game.reset();
    const struct {
        const char* name;
        std::function<void()> storeDigest;
    } cases[] = {
        {"digest beside the save", [&] { WriteFile(DigestFile(), HashHelper::ComputeSHA1Hash(newer)); }},
        // As an earlier version of the game left it: the digest in the preferences only.
        {"digest in the preferences",
         [&] {
             // The digest beside the save must go, or the case would be the first one over again.
             fs::remove(DigestFile());
             preferences->SetString(Serializer::DigestKey, HashHelper::ComputeSHA1Hash(newer));
             preferences->Save();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before ended with the newer document in this place, so the older one is put
        // back.
        WriteFile(File(), older);
        // This is the state after the digest is stored and before the rename. In the first case
        // the preferences still hold the older document's digest, so the old save would pass too,
        // and the newer one must win.
        WriteFile(dataDir / "GameData" / "gameData.json.tmp", newer);
        c.storeDigest();

        auto loaded = Relaunch();
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->secCurrency, 12345);
        EXPECT_EQ(ReadFile(File()), newer);
        // Finishing the save uses up the temporary file, so a later start has nothing left to
        // finish.
        EXPECT_FALSE(fs::exists(dataDir / "GameData" / "gameData.json.tmp"));
        EXPECT_TRUE(RejectedFiles().empty());
    }
}

TEST_F(SerializerTest, ASaveTheDiskRefusesIsLoggedAndLeavesThePreviousSave) {
    auto game = PlayedGame();
    ASSERT_TRUE(Serializer::Serialize(*game));
    const std::string previous = ReadFile(File());
    const std::string digest = preferences->GetString(Serializer::DigestKey);
    // A folder where the temporary file would go: the write fails as on a full disk.
    fs::create_directories(dataDir / "GameData" / "gameData.json.tmp");
    // A different amount makes the new document differ from the saved one, so an overwritten file
    // would show.
    game->secCurrency = 999;
    EXPECT_FALSE(Serializer::Serialize(*game));
    EXPECT_TRUE(log.Contains("Serializer: cannot save the game: "));
    EXPECT_EQ(ReadFile(File()), previous);
    // The digest must stay with the document it belongs to. Had it moved on to the refused save,
    // the next start would find no match for the previous one.
    EXPECT_EQ(preferences->GetString(Serializer::DigestKey), digest);
    // The obstacle goes before the relaunch, which tests the previous save and not the blocked
    // folder.
    fs::remove(dataDir / "GameData" / "gameData.json.tmp");
    game.reset();
    auto loaded = Relaunch();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->secCurrency, 7);
}

TEST_F(SerializerTest, ADigestTheDiskRefusesLeavesThePreviousSave) {
    auto game = PlayedGame();
    ASSERT_TRUE(Serializer::Serialize(*game));
    const std::string previous = ReadFile(File());
    // A folder where the digest would go.
    fs::remove(DigestFile());
    // A directory cannot be made where a file of that name exists, which is why the digest file is
    // removed first.
    fs::create_directories(DigestFile());
    game->secCurrency = 999;
    EXPECT_FALSE(Serializer::Serialize(*game));
    EXPECT_TRUE(log.Contains("Serializer: cannot save the game: "));
    EXPECT_EQ(ReadFile(File()), previous);
    // At this point the temporary file is already written. The failed save has to clear it away,
    // as it never became the save.
    EXPECT_FALSE(fs::exists(dataDir / "GameData" / "gameData.json.tmp"));
    // No digest is left beside the save now. The load below works only if the preferences still
    // hold the previous save's digest.
    fs::remove(DigestFile());
    game.reset();
    auto loaded = Relaunch();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->secCurrency, 7);
}

TEST_F(SerializerTest, NoFolderCanBeMadeIsLoggedAndTheGameGoesOn) {
    // A plain file with the folder's name keeps the folder from being made.
    WriteFile(dataDir / "GameData", "a file where the folder should be");
    auto game = PlayedGame();
    EXPECT_FALSE(Serializer::Serialize(*game));
    EXPECT_TRUE(log.Contains("Serializer: cannot save the game: "));
    // The save must not clear its way by replacing what stands there.
    EXPECT_EQ(ReadFile(dataDir / "GameData"), "a file where the folder should be");
}

// A crash at each step of a save: the next start has the previous save or the new one,
// never a fresh game.
TEST_F(SerializerTest, ACrashAtAnyStepOfASaveLosesNothing) {
    using namespace Tallgrass::Persistence;
    // Storing the digest is the turning point. Before it, the digest still belongs to the old
    // save, and that one loads; after it, the new document is complete and signed, and the next
    // start can finish the rename if need be.
    const struct {
        std::string_view step;
        bool newSaveWins;
    } cases[] = {
        {SaveStep::TemporaryPartlyWritten, false},
        {SaveStep::TemporaryWritten, false},
        {SaveStep::DigestStored, true},
        {SaveStep::Renamed, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.step));
        auto game = PlayedGame();
        game->secCurrency = 100;
        ASSERT_TRUE(Serializer::Serialize(*game));

        // The child is a copy of this process and does the save that crashes. The parent's game
        // keeps its 100, and the two share just the files.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Set in the child alone, so the parent's later saves do not crash.
            setenv("TALLGRASS_FAULT_AT", std::string(c.step).c_str(), 1);
            game->secCurrency = 200;
            Serializer::Serialize(*game);
            // Leaves at once, without destructors and without running the remaining tests a second
            // time in the child. Its status of 0 fails the check below.
            std::_Exit(0);  // the fault point was never reached
        }
        int status = 0;
        // The files are looked at only after the child has ended; before that they could still
        // change.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        // 86 is the status of a child stopped at the fault point. With any other, the crash under
        // test did not happen.
        EXPECT_EQ(WEXITSTATUS(status), 86);
        game.reset();

        log.lines.clear();
        auto loaded = Relaunch();
        ASSERT_TRUE(loaded) << "a fresh game after a crash";
        // The amount tells which document was loaded: 100 from the save before, 200 from the
        // interrupted one.
        EXPECT_EQ(loaded->secCurrency, c.newSaveWins ? 200 : 100);
        EXPECT_FALSE(log.Contains("Hashes do not match"));
        EXPECT_TRUE(RejectedFiles().empty());
        // And the game saves again as usual.
        EXPECT_TRUE(Serializer::Serialize(*loaded));
        // Whatever the crash left of the temporary file, even a part of a document, must not stand
        // in the way of the next save or outlast it.
        EXPECT_FALSE(fs::exists(dataDir / "GameData" / "gameData.json.tmp"));
    }
    // Shows that the fault setting stayed in the children and cannot reach the tests that follow.
    EXPECT_EQ(std::getenv("TALLGRASS_FAULT_AT"), nullptr);
}

}  // namespace
