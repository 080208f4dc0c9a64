/*
 * Drives boosters and bonuses through scripts and compares the JSON that state prints before and
 * after a step. Payments are measured as the difference in hearts between two states, with a
 * margin wherever the farm keeps producing in between. Run leaves its exit status and error text
 * in the fixture's status and errors, so these must be read before the next Run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/ScriptTest.h"

namespace {

using nlohmann::json;
using Tallgrass::Testing::ScriptTest;

// The result refers into the given state, which must outlive it. A missing type throws, so the
// test fails with the booster's name.
const json& Booster(const json& state, const std::string& type) {
    for (const json& booster : state["mainBoosters"])
        if (booster["type"] == type) return booster;
    throw std::runtime_error("no booster " + type);
}

class BoosterCommandsTest : public ScriptTest {};

TEST_F(BoosterCommandsTest, FoodTriplesTheMultiplierForItsUseAndThenCoolsDown) {
    // The first state falls within the use and the second 11 seconds later, when the use is over
    // and the multiplier is back at 1.
    const auto lines = Run("model plant 0 0\nmodel booster use Food\nstate\nseconds 11\nstate\n");
    ASSERT_EQ(status, 0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["multiplier"], 3);
    EXPECT_EQ(Booster(lines[0], "Food")["state"], "Using");
    EXPECT_EQ(lines[1]["multiplier"], 1);
    EXPECT_EQ(Booster(lines[1], "Food")["state"], "CoolDown");
}

TEST_F(BoosterCommandsTest, ARelaunchDuringAUseRestoresTheMultiplierAndCoolsTheBoosterDown) {
    // The restart comes 4 seconds into the use. The tripled multiplier must not outlive it, or the
    // boost would stay on with no booster running.
    const auto lines = Run("model plant 0 0\nmodel booster use Food\nseconds 4\nrestart\nstate\n");
    ASSERT_EQ(status, 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["multiplier"], 1);
    EXPECT_EQ(Booster(lines[0], "Food")["state"], "CoolDown");
    EXPECT_LT(Booster(lines[0], "Food")["currentCoolDown"].get<double>(), 300.0);
}

TEST_F(BoosterCommandsTest, ALongPauseOffersTheWhileAwayBonusAndCollectingTripledPaysThreeTimes) {
    // Moving the clock between pause and resume makes an absence of 600 seconds without playing
    // any frames.
    const auto lines = Run("model plant 0 0\npause\nclock +600\nresume\nstate\nbonus collect3\nstate\n");
    ASSERT_EQ(status, 0);
    ASSERT_EQ(lines.size(), 2u);
    const json& offer = lines[0]["offeredBonus"];
    ASSERT_TRUE(offer.is_object()) << lines[0].dump();
    EXPECT_EQ(offer["type"], "WhileAway");
    // The Vaccine's while-away income: its flat part and 8.5 % of the base income.
    const double perSecond = std::floor(1.0f + lines[0]["incomePerSecond"].get<float>() * 0.085f);
    // The rate is rounded down before it is multiplied by the time: an income of 100 would give
    // floor(1 + 8.5) = 9 a second, so 5400 for the 600 seconds.
    EXPECT_DOUBLE_EQ(offer["amount"].get<double>(), 600 * perSecond);
    // The command presses the panel's video button as a player would; the farm goes on
    // producing for the few frames that takes.
    const double paid = lines[1]["hearts"].get<double>() - lines[0]["hearts"].get<double>();
    // Three times the offer is the least that may arrive. The upper bound adds at most six seconds
    // of the farm's whole income for the frames the button press takes.
    EXPECT_GE(paid, 3 * 600 * perSecond);
    EXPECT_LE(paid, 3 * 600 * perSecond + 6 * lines[0]["globalIncomePerSecond"].get<double>());
    EXPECT_TRUE(lines[1]["offeredBonus"].is_null());
}

TEST_F(BoosterCommandsTest, AShortAbsenceIsPaidWithoutAnOffer) {
    const auto lines = Run("model plant 0 0\nstate\naway 100\nstate\n");
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(lines[1]["offeredBonus"].is_null());
    // 100 seconds away bring exactly 100 hearts, one a second. The amount is added straight to the
    // hearts, so no offer is left to collect.
    EXPECT_DOUBLE_EQ(lines[1]["hearts"].get<double>() - lines[0]["hearts"].get<double>(), 100.0);
}

TEST_F(BoosterCommandsTest, TheVanRunsAsASideBoosterAndTheShipPaysAtOnce) {
    const auto lines = Run("model plant 0 0\nmodel side use Van\nmodel side use Van\nstate\nmodel side use Ship\nstate\n");
    ASSERT_EQ(status, 0);
    // Using the Van twice adds time to one entry: 120 seconds remain where a single use gives 60,
    // and the multiplier is 2, not 4.
    ASSERT_EQ(lines[0]["sideBoosters"].size(), 1u);
    EXPECT_EQ(lines[0]["sideBoosters"][0]["type"], "Van");
    EXPECT_EQ(lines[0]["sideBoosters"][0]["state"], "Using");
    EXPECT_DOUBLE_EQ(lines[0]["sideBoosters"][0]["remaining"].get<double>(), 120.0);
    EXPECT_EQ(lines[0]["multiplier"], 2);
    // The Dog's price when planted is the dearest upgrade so far.
    const double paid = lines[1]["hearts"].get<double>() - lines[0]["hearts"].get<double>();
    const double dog = lines[0]["environments"][0]["generators"][0]["upgradeCost"].get<double>();
    // The Ship's payment shows at once, with no frames run between the two commands, and is
    // bounded by the Dog's upgrade cost and one and a half times that.
    EXPECT_GE(paid, dog);
    EXPECT_LE(paid, dog * 1.5);
}

TEST_F(BoosterCommandsTest, RefusedRequestsChangeNothingAndBadOnesStopTheScript) {
    // A refusal fails the script; with --keep-going the rest still runs.
    options.flags.push_back("--keep-going");
    // The first three lines are refused and the fourth still prints. The status is 2 all the same,
    // so a caller learns of the refusals even when the script ran to its end.
    auto lines = Run("model booster use Vaccine\nmodel booster upgrade Food\nbonus collect\nstate\n");
    ASSERT_EQ(status, 2);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Booster(lines[0], "Vaccine")["state"], "Ready");
    EXPECT_EQ(Booster(lines[0], "Food")["level"], 1);
    EXPECT_NE(errors.find("script:1: Vaccine is passive and cannot be used"), std::string::npos) << errors;
    EXPECT_NE(errors.find("script:3: no bonus is on offer"), std::string::npos) << errors;
    // The flag is still set for this run, which ends with status 2 too.
    Run("model booster use Milk\n");
    EXPECT_EQ(status, 2);
}

}  // namespace

namespace {

TEST_F(BoosterCommandsTest, TimeAwayRunsTheBoostersTimersOn) {
    const auto lines = Run(
        "model plant 0 0\nmodel booster use Petting\nmodel side use Van\nseconds 6\naway 30\nstate\n");
    // Played and absent time both count down. Petting starts from 140: 6 seconds played and 30 to
    // 31 away leave 103 to 104, which is 103.5 give or take 0.5, plus a little slack. The Van's 60
    // end at 23 to 24 in the same way.
    ASSERT_EQ(status, 0);
    // The absence counts from the save at the pause, which keeps whole seconds: up
    // to a second more than the 30.
    EXPECT_NEAR(Booster(lines[0], "Petting")["currentCoolDown"].get<double>(), 140 - 6 - 30.5, 0.55);
    EXPECT_NEAR(lines[0]["sideBoosters"][0]["remaining"].get<double>(), 60 - 6 - 30.5, 0.55);
}

}  // namespace

namespace {

TEST_F(BoosterCommandsTest, ALevelUpOffersItsBonus) {
    std::string script = "model hearts 1000000\nmodel plant 0 0\nmodel plant 0 1\n";
    for (int i = 0; i < 3; ++i) script += "model upgrade 0 0 10\nmodel upgrade 0 1 10\n";
    // A level-up is refused until it is ready, so the script first buys six upgrades of 10 over
    // two animals and plays 30 seconds.
    const auto lines = Run(script + "seconds 30\nmodel levelup\nstate\nbonus collect3\nstate\n");
    ASSERT_EQ(status, 0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["level"], 2);
    // The whole object is compared, so an extra or missing key fails too. Collecting 500 tripled
    // pays the 1500 checked below.
    EXPECT_EQ(lines[0]["offeredBonus"], (json{{"type", "LevelUp"}, {"amount", 500.0}}));
    const double paid = lines[1]["hearts"].get<double>() - lines[0]["hearts"].get<double>();
    EXPECT_GE(paid, 1500.0);
    EXPECT_LE(paid, 1500.0 + 6 * lines[0]["globalIncomePerSecond"].get<double>());
}

}  // namespace
