/*
 * Runs the side boosters against a fresh game and reads what they leave behind. A test asks
 * SideBoosterManager for a booster by type name, uses it, steps frames and then looks at the
 * game's multiplier, its currency and the state changes gathered in events. Timed boosters
 * multiply the game's factor while they run and stay listed in the game until their time is up.
 * Instant ones pay once, and must be made ready before use or they pay nothing.
 */
#include "boosters/SideBoosterManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "boosters/InstantSideBoost.h"
#include "boosters/MultiplierBoost.h"
#include "boosters/SideBoosterFactory.h"
#include "common/EndOfRangeRandom.h"
#include "common/GameTest.h"
#include "economy/Generator.h"

namespace Tallgrass::Models::Boosters {
namespace {

using Testing::GameTest;

class SideBoosterTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        recorder = SideBoosterBase::StateChanged.Subscribe(
            [this](std::string type, BoosterState state) { events.emplace_back(std::move(type), state); });
    }
    // Gives null both for a type that yields no booster and for an instant booster such as
    // "Tractor", because the cast fails; callers pass timed types only.
    std::shared_ptr<TimedSideBoost> Timed(const std::string& type) {
        return std::dynamic_pointer_cast<TimedSideBoost>(SideBoosterManager::GetSideBoosterOfType(type));
    }
    // Steps of a tenth of a second, so 20 seconds are 200 frames; a remainder below a tenth is cut
    // off. Frame also advances the test clock.
    void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) Frame(0.1f);
    }
    std::vector<std::pair<std::string, BoosterState>> events;
    // Declared after events and so destroyed before it: the connection goes first, and its
    // callback can't write into a vector that is already gone.
    ScopedConnection recorder;
};

TEST_F(SideBoosterTest, TheVanUsedTwiceWithinItsMinuteAppliesItsFactorOnceAndAddsTime) {
    auto van = Timed("Van");
    van->Use();
    RunSeconds(20);
    auto again = Timed("Van");
    ASSERT_EQ(again, van) << "a running type gives the running booster";
    again->Use();
    EXPECT_EQ(game->multiplier, 2);
    // 60 seconds at the first use, less the 20 that passed, plus 60 for the second use.
    EXPECT_NEAR(van->CurrentUsingTime(), 100.0f, 0.01f);
    // The second use only adds time, so no second Using is reported.
    EXPECT_EQ(events, (std::vector<std::pair<std::string, BoosterState>>{{"Van", BoosterState::Using}}));

    // The test gives up its own shares, so it isn't what keeps the booster alive while it runs
    // out.
    van.reset();
    again.reset();
    RunSeconds(101);
    EXPECT_EQ(game->multiplier, 1);
    EXPECT_TRUE(game->SideBoosters.empty());
    EXPECT_FALSE(game->SideBoosterDict.contains("Van"));
    EXPECT_EQ(events, (std::vector<std::pair<std::string, BoosterState>>{
                          {"Van", BoosterState::Using}, {"Van", BoosterState::Ready}, {"Van", BoosterState::Ended}}));
    EXPECT_NE(Timed("Van")->State(), BoosterState::Ended) << "after the end a request builds a fresh booster";
}

TEST_F(SideBoosterTest, FactorsOfDifferentTypesCombineAndEachEndDividesItsOwnOut) {
    auto van = Timed("Van");
    auto bought = Timed("Multiplier-2");
    // Half the van's minute, so the two boosters end at different times and each division shows by
    // itself.
    bought->SetTime(30);
    van->Use();
    bought->Use();
    EXPECT_EQ(game->multiplier, 4);
    ASSERT_EQ(game->SideBoosters.size(), 2u);
    EXPECT_EQ(game->SideBoosters[0], van) << "kept in start order";
    van.reset();
    bought.reset();
    // After 31 seconds the bought booster is over and 4 / 2 = 2 is left; 30 more seconds take the
    // van past its 60, and 2 / 2 = 1.
    RunSeconds(31);
    EXPECT_EQ(game->multiplier, 2);
    RunSeconds(30);
    EXPECT_EQ(game->multiplier, 1);
}

TEST_F(SideBoosterTest, TheTractorPaysEightMinutesOfTheFlooredBaseIncome) {
    game->mainCurrencyPerSecond = 12.7f;
    game->multiplier = 4;  // not part of the jump
    auto tractor = SideBoosterManager::GetSideBoosterOfType("Tractor");
    tractor->GetReady();
    const double before = game->MainCurrency();
    tractor->Use();
    // 12.7 is floored to 12, and 12 * 8 * 60 = 5760. Without the floor it would be 6096, and with
    // the multiplier counted in, 23040.
    EXPECT_DOUBLE_EQ(game->MainCurrency() - before, 5760.0);
    EXPECT_EQ(tractor->State(), BoosterState::Ready);
    // Neither making an instant booster ready nor using it reports a state change.
    EXPECT_TRUE(events.empty());
    EXPECT_NE(SideBoosterManager::GetSideBoosterOfType("Tractor"), tractor) << "instant boosters are never kept";
}

TEST_F(SideBoosterTest, TheShipPaysBetweenTheDearestUpgradeAndHalfAsMuchAgain) {
    auto& generator = dynamic_cast<Generator&>(*game->Environments()[0]->Generators()[0]);
    // The highest cost is static to Generator, so it is set here rather than taken from whatever
    // an earlier test left.
    generator.TrySetMaxUpgradeCost();
    const double m = Generator::MaxUpgradeCost();
    // With a cost of zero both ends of the range would be equal and the checks below would prove
    // nothing.
    ASSERT_GT(m, 0);
    for (bool high : {false, true}) {
        SCOPED_TRACE(high ? "top of the range" : "bottom of the range");
        Testing::EndOfRangeRandom fixed(high);
        // The fixed source is in place before the ship is built and made ready, so the draw comes
        // from it whichever of the two steps makes it.
        Servarium::Unregister<IRandom>(&random);
        Servarium::Register<IRandom>(&fixed);
        auto ship = std::dynamic_pointer_cast<InstantSideBoost>(SideBoosterManager::GetSideBoosterOfType("Ship"));
        ship->GetReady();
        EXPECT_DOUBLE_EQ(ship->RewardAmount(), high ? m * 1.5 : m);
        // fixed lives for one pass of the loop, so it must be withdrawn before the pass ends.
        // Putting random back lets the next pass withdraw it again.
        Servarium::Unregister<IRandom>(&fixed);
        Servarium::Register<IRandom>(&random);
    }
    auto unprepared = SideBoosterManager::GetSideBoosterOfType("Ship");
    const double before = game->MainCurrency();
    unprepared->Use();
    EXPECT_EQ(game->MainCurrency(), before) << "a booster never made ready pays nothing";
}

TEST_F(SideBoosterTest, AnUnknownTypeIsLoggedAndYieldsNothing) {
    EXPECT_EQ(SideBoosterManager::GetSideBoosterOfType("Multiplier-3"), nullptr);
    EXPECT_TRUE(log.Contains("SideBoosterFactory::StartMultiplierBoost(): Undefined multiplier type! Type : Multiplier-3"));
}

TEST_F(SideBoosterTest, TextsOfTheKinds) {
    // A part that is zero is left out: 60 shows no seconds, 30 shows no minutes, and 90 shows
    // both.
    const std::pair<float, const char*> cases[] = {
        {60, "Increase produce speed for 1 mins"},
        {30, "Increase produce speed for 30 secs"},
        {90, "Increase produce speed for 1 mins 30 secs"},
        {3600, "Increase produce speed for"},
    };
    for (const auto& [seconds, text] : cases) {
        SCOPED_TRACE(seconds);
        MultiplierBoost boost(10, seconds);
        EXPECT_EQ(boost.Description(), text);
    }
    MultiplierBoost boost(2, 59.7f);
    // The fraction is cut off, not rounded, so 59.7 doesn't show as a full minute.
    EXPECT_EQ(boost.GetRemainingTime(), "00:00:59");
    EXPECT_EQ(boost.GetInfo(), "Produce 2x faster");
    EXPECT_EQ(boost.Type(), "Multiplier-2");
    EXPECT_EQ(SideBoosterFactory::CreateSideBooster("Tractor")->Description(), "Watch a short video and jump 8 mins");
    EXPECT_EQ(SideBoosterFactory::CreateSideBooster("Ship")->Name(), "Instant Heart");
}

TEST_F(SideBoosterTest, TimeAwayComesOffTheTimeLeft) {
    auto van = Timed("Van");
    van->Use();
    // Set by hand to get round numbers: 30 seconds away leave 70.
    van->currentUsingTime = 100;
    game->LastSavedDateTime = clock.Now();
    clock.Advance(30);
    van->CalculateRemainingTime();
    EXPECT_FLOAT_EQ(van->CurrentUsingTime(), 70.0f);

    // The save time hasn't moved, so 230 seconds now lie behind it, far more than the 70 left. The
    // result stops at zero and doesn't go negative.
    clock.Advance(200);
    van->CalculateRemainingTime();
    EXPECT_EQ(van->CurrentUsingTime(), 0.0f);
    // The calculation alone doesn't end the booster; the next update finds no time left and takes
    // its factor out.
    Frame(0.1f);
    EXPECT_EQ(game->multiplier, 1) << "ends on the first update";

    auto bought = Timed("Multiplier-4");
    bought->Use();
    const float left = bought->CurrentUsingTime();
    game->LastSavedDateTime = clock.Now() + std::chrono::seconds(50);  // the clock was set back
    bought->CalculateRemainingTime();
    // A save time in the future makes the time away negative. Subtracting it would add 50 seconds,
    // so the time left stays as it was.
    EXPECT_EQ(bought->CurrentUsingTime(), left);
}

}  // namespace
}  // namespace Tallgrass::Models::Boosters
