/*
 * Tests planting, upgrading, levelling up and unlocking through the script's model commands, on
 * small fixture tables in place of the shipped ones, so prices and levels stay fixed. Each Run
 * starts the game on the resources folder built for the test and returns the exit status, the
 * errors and the parsed output lines. The tests read the outcome from the state JSON and the
 * refusals from the error text.
 */
#include <nlohmann/json.hpp>

#include "common/ScriptTest.h"
#include "economy/EconomyFixture.h"

namespace {

using Tallgrass::App::Options;

class EconomyCommandsTest : public Tallgrass::Testing::TallgrassTest {
protected:
    using Result = Tallgrass::Testing::ScriptResult;

    // The data folder lies inside the test's resources, so a second Run in the same test starts
    // from the save of the first.
    Result Run(const std::string& script, bool keepGoing = false) {
        Options options;
        options.command = "script";
        if (keepGoing) options.flags.push_back("--keep-going");
        options.dataDir = resources.Root() / "data";
        options.resources = resources.Root();
        return Tallgrass::Testing::RunScriptText(options, script);
    }

    Tallgrass::Testing::TestResources resources{{{"GeneratorData.csv", Tallgrass::Testing::FixtureGeneratorData},
                                                 {"EnvironmentData.csv", Tallgrass::Testing::FixtureEnvironmentData}}};
};

TEST_F(EconomyCommandsTest, PlantingTheFirstAnimalStartsTheIncome) {
    const Result result = Run("model plant 0 1\nseconds 10\nstate\n");
    ASSERT_EQ(result.status, 0) << result.errors;
    ASSERT_EQ(result.lines.size(), 1u);
    const auto& state = result.lines[0];
    EXPECT_GT(state["hearts"].get<double>(), 20);
    EXPECT_EQ(state["incomePerSecond"], 3.0);
    EXPECT_EQ(state["level"], 1);
    EXPECT_EQ(state["generatorCount"], 1);
    EXPECT_EQ(state["isFirstSessionEnded"], false);
    // The tutorial asks for the first animal and moves on to its next step.
    EXPECT_EQ(state["howToPlayState"], "TapState");
    const auto& home = state["environments"][0];
    EXPECT_EQ(home["name"], "Home");
    EXPECT_EQ(home["unlocked"], true);
    // The indexes in a command are positions in these arrays: "model plant 0 1" means environment
    // 0, generator 1, which is B.
    const auto& b = home["generators"][1];
    EXPECT_EQ(b["name"], "B");
    EXPECT_EQ(b["planted"], true);
    // Once planted, an animal can no longer be planted but can be upgraded.
    EXPECT_EQ(b["plantable"], false);
    EXPECT_EQ(b["upgradable"], true);
    EXPECT_EQ(b["maxLevel"], 50);
    EXPECT_EQ(state["environments"][1]["unlocked"], false);
}

TEST_F(EconomyCommandsTest, WhatThePanelsWouldNotAllowIsRefusedAndTheScriptGoesOnWhenAskedTo) {
    const Result result = Run(
        "model plant 0 2\n"     // C needs level 3
        "model plant 1 0\n"     // Far is locked
        "model unlock 1\n"      // needs level 2
        "model levelup\n"       // not ready
        "model upgrade 0 0 1\n"  // not planted
        "model plant 0 0\n"
        "model plant 0 0\n"     // already planted
        "model upgrade 0 0 10\n"  // 113 hearts
        "model upgrade 0 0 1\n"
        "state\n",
        true);
    // Every refusal is a failure of the script, which --keep-going runs to its end.
    ASSERT_EQ(result.status, 2) << result.errors;
    for (const char* refusal : {"script:1: C needs level 3", "script:2: D is in Far, which is locked", "script:3: Far needs level 2",
                                "script:4: no level-up is ready", "script:5: A is not planted", "script:7: A is already planted",
                                "script:8: A's upgrade costs more hearts than there are"}) {
        EXPECT_NE(result.errors.find(refusal), std::string::npos) << refusal << "\n" << result.errors;
    }
    // Planting gives level 1 and the one upgrade that went through makes it 2. A partly applied
    // upgrade by ten would show as a higher level.
    EXPECT_EQ(result.lines.at(0)["environments"][0]["generators"][0]["level"], 2);

    // Without the flag the first refusal ends the script, so its state line prints nothing.
    const Result stopped = Run("model plant 0 2\nstate\n");
    EXPECT_EQ(stopped.status, 2);
    EXPECT_NE(stopped.errors.find("script:1: C needs level 3"), std::string::npos) << stopped.errors;
    EXPECT_TRUE(stopped.lines.empty());
}

TEST_F(EconomyCommandsTest, BadIndexesAndMultipliersStopTheScript) {
    // In turn: an environment past the last, an index that is no number, an upgrade step of 5, and
    // a negative index.
    for (const char* script : {"model plant 2 0\n", "model plant 0 x\n", "model upgrade 0 0 5\n", "model unlock -1\n"}) {
        SCOPED_TRACE(script);
        EXPECT_EQ(Run(script).status, 2);
    }
}

TEST_F(EconomyCommandsTest, ALevelUpAndAnUnlockGoThroughWhenReady) {
    // The order matters: the hearts pay for the upgrades, the upgrades and 120 seconds of play
    // make the level-up ready, and Far can be unlocked only at level 2.
    const Result unlocked = Run("model hearts 1e6\nmodel plant 0 0\nmodel upgrade 0 0 10\nmodel upgrade 0 0 10\n"
                                "seconds 120\nmodel levelup\nmodel unlock 1\nstate\n");
    ASSERT_EQ(unlocked.status, 0) << unlocked.errors;
    const auto& state = unlocked.lines.at(0);
    EXPECT_EQ(state["level"], 2) << unlocked.errors;
    EXPECT_EQ(state["environments"][1]["unlocked"], true);
}

}  // namespace
