// A signed document is still outside input: the digest guards against accidents, not
// against a player who edits the file and signs it again. Its values are checked once
// it is read, before anything runs on them.
#include <functional>
#include <limits>
#include <string>

#include "boosters/MainBoosterManager.h"
#include "boosters/SideBoosterManager.h"
#include "common/DataDirectoryTest.h"
#include "economy/Generator.h"
#include "game/Game.h"
#include "persistence/HashHelper.h"
#include "persistence/JsonValues.h"
#include "persistence/Serializer.h"

namespace {

namespace fs = std::filesystem;
using Tallgrass::Helpers::HashHelper;
using Tallgrass::Models::Game;
using Tallgrass::Models::Generator;
using Tallgrass::Models::Boosters::BoosterState;
using Tallgrass::Models::Boosters::MainBoosterManager;
using Tallgrass::Models::Boosters::MainBoosterType;
using Tallgrass::Models::Boosters::SideBoosterManager;
using Tallgrass::Persistence::Json;
using Tallgrass::Services::Serializer::Serializer;

// The tests edit a parsed copy of one played document, and Load signs whatever it is given. The
// digest therefore matches, and a refusal comes from the checks on the values.
class SaveChecksTest : public Tallgrass::Testing::DataDirectoryTest {
protected:
    // A wrong index throws from at() and an object of another kind throws from the cast, so a
    // mistake in a test shows as an exception and not as a stray read.
    static Generator& GeneratorAt(Game& game, std::size_t environment, std::size_t index) {
        return dynamic_cast<Generator&>(*game.environments.at(environment)->generatorBases.at(index));
    }

    // Animals planted in two areas, Food in use and the Van's multiplier running: the
    // game's multiplier is 6, and the document holds every kind of saved object.
    static Json PlayedDocument() {
        // The game ends with this function; the parsed document is what the tests keep. The
        // multiplier of 6 is the Food's factor 3 times the Van's factor 2.
        auto game = Game::CreateNew();
        // Amounts are set directly, so no frames have to run to earn them.
        game->mainCurrency = 5000;
        game->PlantGenerator(GeneratorAt(*game, 0, 0), false);
        GeneratorAt(*game, 0, 0).Upgrade(10);
        game->environments.at(1)->Unlock();
        game->mainCurrency += 2000;
        game->PlantGenerator(GeneratorAt(*game, 1, 0), false);
        MainBoosterManager::GetMainBoosterOfType(MainBoosterType::Food).Use();
        // A running side booster is what gives the document an entry in SideBoosters, and the
        // cases below edit entry 0, whose factor is 2.
        SideBoosterManager::GetSideBoosterOfType("Van")->Use();
        // Parsed from the text in memory: nothing is on the disk until Load writes it.
        return Json::parse(Serializer::ToText(*game));
    }

    // The document on the disk, signed as the game signs it, and the next start's load.
    std::unique_ptr<Game> Load(const Json& document) {
        // The text is made once, because the file and the digest must come from the same bytes.
        const std::string text = document.dump();
        WriteFile(Serializer::FilePath(), text);
        WriteFile(Serializer::DigestFilePath(), HashHelper::ComputeSHA1Hash(text));
        // Cleared before the load, so that a line found afterwards was logged by this load and not
        // by an earlier case.
        log.lines.clear();
        // The new preference store has to be in place before the load, which looks there for the
        // second copy of the digest. One matching copy, here the one beside the save, is enough.
        OpenPreferences();
        return Serializer::Deserialize<Game>();
    }

    // The save directory must exist when this is called, since the iterator throws on a missing
    // one.
    std::size_t KeptAside() const {
        std::size_t count = 0;
        // Searching backwards from position 0 can match only at the start of the name, so this is
        // a prefix test. Its result adds 1 or 0 to the count.
        for (const auto& entry : fs::directory_iterator(Serializer::DirectoryPath()))
            count += entry.path().filename().string().rfind("gameData.rejected-", 0) == 0;
        return count;
    }
};

// What no play can write, and the game cannot run on: the document goes aside, the
// reason is logged, and a fresh game starts.
TEST_F(SaveChecksTest, ValuesNoPlayWritesRefuseTheDocument) {
    // Each row breaks one thing in a copy of the played document. The reason is matched as a part
    // of the logged text, so a row may give just the path of the member. Indexes in a path count
    // from 0: environments[0].generatorBases[1] is the second animal of the first area.
    const struct {
        const char* name;
        std::function<void(Json&)> edit;
        const char* reason;
    } cases[] = {
        {"no level manager", [](Json& d) { d.erase("levelManager"); }, "levelManager: missing"},
        {"a null level manager", [](Json& d) { d["levelManager"] = nullptr; }, "levelManager: missing"},
        {"no main boosters", [](Json& d) { d.erase("MainBoosters"); }, "MainBoosters: 0 main boosters"},
        {"no areas", [](Json& d) { d.erase("environments"); }, "environments: the area \"Home\" is missing"},
        {"hearts not a number", [](Json& d) { d["income"] = "NaN"; }, "income: expected a finite number"},
        {"infinite hearts", [](Json& d) { d["income"] = "Infinity"; }, "income: expected a finite number"},
        {"negative hearts", [](Json& d) { d["income"] = -1.0; }, "income: expected at least 0"},
        {"negative gems", [](Json& d) { d["gem"] = std::numeric_limits<std::int64_t>::min(); }, "gem: expected"},
        {"gems a payment would overflow", [](Json& d) { d["gem"] = std::numeric_limits<std::int64_t>::max(); },
         "gem: expected"},
        {"a negative income per second", [](Json& d) { d["incomePerSecond"] = -5.0; }, "incomePerSecond"},
        {"player level 0", [](Json& d) { d["levelManager"]["level"] = 0; }, "levelManager.level"},
        {"a player level that overflows", [](Json& d) { d["levelManager"]["level"] = 2147483647; },
         "levelManager.level"},
        {"level progress not a number", [](Json& d) { d["levelManager"]["levelProgress"] = "NaN"; },
         "levelManager.levelProgress"},
        {"an animal at level 0", [](Json& d) { d["environments"][0]["generatorBases"][0]["level"] = 0; },
         "environments[0].generatorBases[0].level: expected a value from 1 to 50"},
        {"an animal past the table's top level",
         [](Json& d) { d["environments"][0]["generatorBases"][0]["level"] = 51; },
         "environments[0].generatorBases[0].level"},
        {"an animal that produces in no time",
         [](Json& d) { d["environments"][0]["generatorBases"][1]["reqTimeForProd"] = 0.0; },
         "environments[0].generatorBases[1].reqTimeForProd"},
        {"an upgrade cost not a number",
         [](Json& d) { d["environments"][0]["generatorBases"][2]["upgradeCost"] = "NaN"; },
         "environments[0].generatorBases[2].upgradeCost: expected a finite number"},
        {"an area missing", [](Json& d) { d["environments"].erase(4); }, "the area \"Savanna\" is missing"},
        {"an area twice", [](Json& d) { d["environments"][2] = d["environments"][1]; },
         "environments[2]: the area \"Barnyard\" is repeated"},
        {"an unknown area", [](Json& d) { d["environments"][3]["name"] = "Moon"; },
         "environments[3]: \"Moon\" is not an area of this game"},
        {"areas swapped", [](Json& d) { std::swap(d["environments"][3], d["environments"][4]); },
         "environments[3]: \"Savanna\" stands where the tables have \"Forest\""},
        {"an animal missing", [](Json& d) { d["environments"][1]["generatorBases"].erase(2); },
         "environments[1].generatorBases: the animal"},
        {"an animal twice",
         [](Json& d) { d["environments"][0]["generatorBases"][1] = d["environments"][0]["generatorBases"][0]; },
         "environments[0].generatorBases[1]: the animal \"Dog\" is repeated"},
        {"an unknown animal", [](Json& d) { d["environments"][2]["generatorBases"][0]["name"] = "Unicorn"; },
         "environments[2].generatorBases[0]: \"Unicorn\" is not an animal of the area \"Pond\""},
        {"a booster at level 0", [](Json& d) { d["MainBoosters"][1]["level"] = 0; }, "MainBoosters[1].level"},
        {"a booster past its top level", [](Json& d) { d["MainBoosters"][1]["level"] = 51; },
         "MainBoosters[1].level"},
        {"a cool-down not a number", [](Json& d) { d["MainBoosters"][0]["currentCoolDown"] = "NaN"; },
         "MainBoosters[0].currentCoolDown"},
        {"a Food booster in the Vaccine's place",
         [](Json& d) {
             // The whole Food entry is copied and then given type 2, the type that belongs in this
             // place. The type no longer gives the swap away; the Food's other values have to.
             d["MainBoosters"][2] = d["MainBoosters"][0];
             d["MainBoosters"][2]["type"] = 2;
         },
         "MainBoosters[2]"},
        {"a side booster of an unknown type", [](Json& d) { d["SideBoosters"][0]["type"] = "Multiplier-3"; },
         "SideBoosters[0].type"},
        {"a side booster that does not run", [](Json& d) { d["SideBoosters"][0]["type"] = "Ship"; },
         "SideBoosters[0].type"},
        {"a side booster with another factor", [](Json& d) { d["SideBoosters"][0]["multiplier"] = 2147483647; },
         "SideBoosters[0].multiplier: expected 2"},
        {"a side booster that never ends", [](Json& d) { d["SideBoosters"][0]["state"] = 0; },
         "SideBoosters[0].state"},
        {"a side booster with endless time", [](Json& d) { d["SideBoosters"][0]["currentUsingTime"] = "Infinity"; },
         "SideBoosters[0].currentUsingTime"},
    };
    // Built once and copied for each case, so no edit reaches the next one. It is loaded unedited
    // at the end, which shows that the refusals come from the edits.
    const Json played = PlayedDocument();
    // The loop below lists this directory before the first Load has written anything into it.
    fs::create_directories(Serializer::DirectoryPath());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Documents set aside by the case before are removed, so the count of 1 checked below
        // belongs to this case.
        for (const auto& entry : fs::directory_iterator(Serializer::DirectoryPath()))
            if (entry.path().filename().string().rfind("gameData.rejected-", 0) == 0) fs::remove(entry.path());
        Json document = played;
        c.edit(document);
        EXPECT_FALSE(Load(document));
        // The general line and the reason are looked for separately, so the test does not fix how
        // the two are joined.
        EXPECT_TRUE(log.Contains("Serializer: the saved game cannot be read, a new game starts: "));
        EXPECT_TRUE(log.Contains(c.reason));
        EXPECT_EQ(KeptAside(), 1u);
        // A refused load has already built part of a game. It must not stay registered, or the
        // fresh game would find a destroyed one beside it.
        EXPECT_EQ(Tallgrass::Servarium::GetServicesCount<Game>(), 0);
        // A handler left here would be called by the next load on an object that is gone.
        EXPECT_FALSE(Serializer::Deserialized.HasSubscribers());
    }
    // The document as the game wrote it loads.
    EXPECT_TRUE(Load(played));
}

// What follows from the rest of the document is worked out again: the multipliers are
// the running boosters' factors, and the plant panel's area is one of the areas.
TEST_F(SaveChecksTest, ValuesTheRestOfTheDocumentDecidesAreWorkedOutAgain) {
    // The expected values are the same in all rows, since the edit must not matter. The factors
    // are taken from the running boosters, 3 * 2 = 6, and when the Food's use comes off, 6 / 3 = 2
    // is left for the Van. No running booster is left to change the time multiplier, so it ends at
    // 1.
    const struct {
        const char* name;
        std::function<void(Json&)> edit;
        std::int32_t multiplier;      // after the load, when the Food's use has come off
        std::int32_t timeMultiplier;  // the same
        const char* logged;
    } cases[] = {
        {"as written", [](Json&) {}, 2, 1, nullptr},
        // Food ending at a multiplier of 1 would leave 1 / 3 = 0, forever.
        {"the Food's factor missing", [](Json& d) { d["multiplier"] = 1; }, 2, 1, "multiplier 1"},
        {"a multiplier of 0", [](Json& d) { d["multiplier"] = 0; }, 2, 1, "multiplier 0"},
        {"a negative multiplier", [](Json& d) { d["multiplier"] = -6; }, 2, 1, "multiplier -6"},
        {"a multiplier no booster explains", [](Json& d) { d["multiplier"] = 2147483647; }, 2, 1,
         "multiplier 2147483647"},
        {"a time multiplier of 0", [](Json& d) { d["timeMultiplier"] = 0; }, 2, 1, "timeMultiplier 0"},
        {"the Petting's factor missing",
         [](Json& d) {
             // The booster's state and the time multiplier now disagree. The load must believe the
             // booster: its factor is put in first, so that taking it off leads back to 1 and not
             // below.
             d["MainBoosters"][1]["state"] = 2;
             d["timeMultiplier"] = 1;
         },
         2, 1, "timeMultiplier 1"},
        {"the Food's level factor missing", [](Json& d) { d["levelManager"]["LevelMultiplier"] = 0.0; }, 2, 1,
         "LevelMultiplier 0"},
        {"no multiplier at all", [](Json& d) { d.erase("multiplier"); }, 2, 1, "multiplier 1"},
    };
    const Json played = PlayedDocument();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json document = played;
        c.edit(document);
        auto game = Load(document);
        // The lines below use the game, so a refused document has to end the test here.
        ASSERT_TRUE(game);
        EXPECT_EQ(game->multiplier, c.multiplier);
        EXPECT_EQ(game->timeMultiplier, c.timeMultiplier);
        // Compared with a small tolerance, because a float that was multiplied by a factor and
        // divided by it again may miss 1 by its last bits.
        EXPECT_FLOAT_EQ(game->LevelManager().LevelMultiplier, 1.0f);
        EXPECT_FLOAT_EQ(game->LevelManager().LevelProgressUpdateTime, 1.0f);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        } else {
            // A consistent document must load without any line from the serializer; a correction
            // reported here would be a false one.
            EXPECT_FALSE(log.Contains("Serializer: "));
        }
        // A corrected document is accepted, not refused, so nothing may be set aside.
        EXPECT_EQ(KeptAside(), 0u);
    }
}

TEST_F(SaveChecksTest, APlantPanelAreaOutsideTheAreasIsTheFirstArea) {
    Json document = PlayedDocument();
    // One below the first index, one past the last of the five areas (0 to 4), and the largest
    // 32-bit value.
    for (const int index : {-1, 5, 2147483647}) {
        SCOPED_TRACE(index);
        document["CurrPlantEnvIndex"] = index;
        auto game = Load(document);
        ASSERT_TRUE(game);
        EXPECT_EQ(game->CurrPlantEnvIndex, 0);
        // The addresses are compared: the panel must refer to the game's own first area, not to an
        // equal one.
        EXPECT_EQ(&game->CurrPlantEnvironment(), game->environments.front().get());
        EXPECT_TRUE(log.Contains("CurrPlantEnvIndex " + std::to_string(index)));
    }
}

// Members may come in any order: a booster whose use comes off while the document is
// finished must find the level manager, wherever the document holds it.
TEST_F(SaveChecksTest, MembersInAnyOrderLoadTheSameGame) {
    const Json played = PlayedDocument();
    Json reordered = Json::object();
    // The booster lists go in ahead of levelManager. The loop after this adds the other members in
    // their old order and skips these two.
    for (const char* first : {"MainBoosters", "SideBoosters"}) reordered[first] = played[first];
    for (const auto& [key, value] : played.items())
        if (!reordered.contains(key)) reordered[key] = value;
    auto game = Load(reordered);
    ASSERT_TRUE(game);
    // The cool-down shows that the Food's use did come off during the load, the step that needs
    // the level manager.
    EXPECT_EQ(MainBoosterManager::GetMainBoosterOfType(MainBoosterType::Food).State(), BoosterState::CoolDown);
    // The saved 6 divided by the Food's 3.
    EXPECT_EQ(game->multiplier, 2);
    EXPECT_FLOAT_EQ(game->LevelManager().LevelMultiplier, 1.0f);
    // Above 0, the level manager has also finished its own set-up and was not just found by the
    // booster.
    EXPECT_GT(game->LevelManager().LevelProgressPerUpdate, 0.0);
}

}  // namespace
