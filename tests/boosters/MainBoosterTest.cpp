/*
 * Tests the main boosters through their cycle of Ready, Using, CoolDown and Ready again, with the
 * effects a use puts on the game and takes off again. Frames drive the timers, and a subscription
 * to the shared StateChanged event logs each transition. Other tests cover upgrade prices and the
 * level cap, time that passes while the game is closed, and a booster restored from a save in the
 * middle of a use.
 */
#include "boosters/MainBooster.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "boosters/FoodBoost.h"
#include "boosters/MainBoosterManager.h"
#include "boosters/SideBoosterManager.h"
#include "boosters/TimedSideBoost.h"
#include "boosters/VaccineBoost.h"
#include "common/EndOfRangeRandom.h"
#include "common/GameTest.h"
#include "economy/Generator.h"

namespace Tallgrass::Models::Boosters {
namespace {

using Testing::GameTest;

// Gives each test a fresh game and a log of booster transitions, recorded from the end of the base
// SetUp on.
class MainBoosterTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        recorder = MainBooster::StateChanged.Subscribe(
            [this](MainBoosterType type, BoosterState state) { events.emplace_back(type, state); });
    }
    MainBooster& Booster(MainBoosterType type) { return MainBoosterManager::GetMainBoosterOfType(type); }
    // Steps in tenths of a second, so that timers end along the way and not in one large jump.
    // Adding 0.5 before the cast rounds to the nearest frame: 1.5 s gives 15 frames.
    void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) Frame(0.1f);
    }
    // Sets the balance outright and doesn't add to it.
    void SetHearts(double hearts) { game->mainCurrency = hearts; }

    // Declared before the recorder so that it is destroyed after it; the callback writes into this
    // vector.
    std::vector<std::pair<MainBoosterType, BoosterState>> events;
    ScopedConnection recorder;
};

TEST_F(MainBoosterTest, AFreshGameHoldsTheThreeBoostersReadyAtLevelOneAndUpdatesOnlyTheActiveOnes) {
    ASSERT_EQ(game->MainBoosters.size(), 3u);
    for (MainBoosterType type : AllMainBoosterTypes) {
        SCOPED_TRACE(std::string(MainBoosterTypeName(type)));
        MainBooster& booster = Booster(type);
        EXPECT_EQ(booster.Type(), type);
        EXPECT_EQ(booster.State(), BoosterState::Ready);
        EXPECT_EQ(booster.Level(), 1);
        const auto& updatables = game->Updatables();
        // Found by address, so the entry must be this very object.
        const bool updated = std::find(updatables.begin(), updatables.end(), &booster) != updatables.end();
        EXPECT_EQ(updated, type != MainBoosterType::Vaccine);
    }
}

TEST_F(MainBoosterTest, FoodOverARunningSideBoosterCombinesByProduct) {
    auto side = std::dynamic_pointer_cast<TimedSideBoost>(SideBoosterManager::GetSideBoosterOfType("Multiplier-2"));
    // Five seconds is shorter than Food's ten at level 1, so the side booster runs out while Food
    // is still active.
    side->SetTime(5);
    side->Use();
    // Drops the test's own share, so the test doesn't keep the running booster alive.
    side.reset();
    Booster(MainBoosterType::Food).Use();
    // 2 from the side booster times 3 from Food. The level multiplier takes Food's 3 alone.
    EXPECT_EQ(game->multiplier, 6);
    EXPECT_FLOAT_EQ(game->LevelManager().LevelMultiplier, 3.0f);
    RunSeconds(6);
    EXPECT_EQ(game->multiplier, 3) << "the side booster ends first";
    RunSeconds(5);
    // Eleven seconds have passed since Food's use began, one more than it lasts. Dividing out each
    // factor separately has to end at exactly 1.
    EXPECT_EQ(game->multiplier, 1);
    EXPECT_FLOAT_EQ(game->LevelManager().LevelMultiplier, 1.0f);
    EXPECT_EQ(Booster(MainBoosterType::Food).State(), BoosterState::CoolDown);
}

TEST_F(MainBoosterTest, UsingFoodTwiceAppliesItOnce) {
    Booster(MainBoosterType::Food).Use();
    Booster(MainBoosterType::Food).Use();
    EXPECT_EQ(game->multiplier, 3);
    // The second call causes no transition either.
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(MainBoosterTest, PettingSpeedsProductionAndLevelTimeUntilItsUseEnds) {
    const float updateTime = game->LevelManager().LevelProgressUpdateTime;
    Booster(MainBoosterType::Petting).Use();
    EXPECT_EQ(game->timeMultiplier, 10);
    // A tenfold speed-up shortens the interval between level updates to a tenth.
    EXPECT_FLOAT_EQ(game->LevelManager().LevelProgressUpdateTime, updateTime / 10);
    RunSeconds(6);
    EXPECT_EQ(game->timeMultiplier, 1);
    EXPECT_FLOAT_EQ(game->LevelManager().LevelProgressUpdateTime, updateTime);
    // Six seconds cover the whole use but not the cooldown, so no Ready event may appear yet.
    EXPECT_EQ(events, (std::vector<std::pair<MainBoosterType, BoosterState>>{
                          {MainBoosterType::Petting, BoosterState::Using},
                          {MainBoosterType::Petting, BoosterState::CoolDown}}));
}

TEST_F(MainBoosterTest, PettingEndingRestartsProductionAtARandomPoint) {
    auto& dog = dynamic_cast<Generator&>(*game->Environments()[0]->Generators()[0]);
    game->PlantGenerator(dog, false);
    game->OnGameLoaded();
    Testing::EndOfRangeRandom top(true);
    // The fixture's random source has to go first, so that the restart point comes from the one
    // that returns the top of the range.
    Servarium::Unregister<IRandom>(&random);
    Servarium::Register<IRandom>(&top);
    ASSERT_FLOAT_EQ(dog.RequiredTimeForProduction(), 1.0f);
    int produced = 0;
    ScopedConnection counted = dog.Produced.Subscribe([&](GeneratorBase&) { ++produced; });
    MainBooster& petting = Booster(MainBoosterType::Petting);
    petting.Use();
    while (petting.State() == BoosterState::Using) {
        // Cleared before every frame, so after the loop the count covers only the frame in which
        // Petting stopped.
        produced = 0;
        Frame(0.05f);
    }
    // At full speed the timer never passes 0.1 s; restarted at the top of its range,
    // the animal produces in the very frame the use ends.
    EXPECT_EQ(produced, 1);
}

TEST_F(MainBoosterTest, TheCycleRunsFromTheMomentOfUse) {
    MainBooster& food = Booster(MainBoosterType::Food);
    food.Use();
    // The 300 s of cooldown start with the use and include its ten seconds. Counted from the end
    // of the use, Ready would come only after 310 s, and the check at 300.5 s would fail.
    RunSeconds(299);
    EXPECT_EQ(food.State(), BoosterState::CoolDown);
    RunSeconds(1.5f);
    EXPECT_EQ(food.State(), BoosterState::Ready);
}

TEST_F(MainBoosterTest, UpgradeCostsFollowTheFormula) {
    // For each type, the price at level 1 and the approximate price at level 2.
    const std::pair<MainBoosterType, std::pair<double, double>> rows[] = {
        {MainBoosterType::Food, {500, 1400}},
        {MainBoosterType::Petting, {750, 2100}},
        {MainBoosterType::Vaccine, {1000, 2850}},
    };
    for (const auto& [type, costs] : rows) {
        SCOPED_TRACE(std::string(MainBoosterTypeName(type)));
        MainBooster& booster = Booster(type);
        SetHearts(costs.first);
        ASSERT_TRUE(booster.Upgrade()) << "exactly the cost suffices";
        EXPECT_EQ(game->MainCurrency(), 0.0);
        EXPECT_NEAR(booster.UpgradeCost(), costs.second, 0.01);
        EXPECT_LT(booster.UpgradeCost(), costs.second) << "float32 factors sit a hair below";
        EXPECT_EQ(booster.Level(), 2);
    }
    // The loop above raised Food to level 2, which lengthens its use from 10 to 11 s.
    EXPECT_FLOAT_EQ(Booster(MainBoosterType::Food).UsingTime(), 11.0f);
}

TEST_F(MainBoosterTest, TheLevelStopsAtFiftyAndLaterUpgradesChargeNothing) {
    MainBooster& food = Booster(MainBoosterType::Food);
    std::vector<std::string> order;
    ScopedConnection maxed = MainBooster::LevelMaxed.Subscribe([&](MainBooster&) { order.push_back("maxed"); });
    ScopedConnection upgraded = MainBooster::Upgraded.Subscribe([&](MainBooster&) { order.push_back("upgraded"); });
    // From level 1, 49 upgrades lead to 50. The price changes with the level, so the balance is
    // set anew each time.
    for (int i = 0; i < 49; ++i) {
        SetHearts(food.UpgradeCost());
        ASSERT_TRUE(food.Upgrade()) << i;
    }
    EXPECT_EQ(food.Level(), 50);
    ASSERT_GE(order.size(), 2u);
    // On the last upgrade LevelMaxed is raised before Upgraded, an order that listeners may depend
    // on.
    EXPECT_EQ(order[order.size() - 2], "maxed");
    EXPECT_EQ(order.back(), "upgraded");
    SetHearts(1e300);
    // With this many hearts only the level can be the reason for the refusal. Petting below is the
    // opposite case: it has levels left but no hearts.
    EXPECT_FALSE(food.Upgrade());
    EXPECT_EQ(game->MainCurrency(), 1e300);
    SetHearts(0);
    EXPECT_FALSE(Booster(MainBoosterType::Petting).Upgrade());
}

TEST_F(MainBoosterTest, ResetDuringAUseEndsTheEffectAndIsReadyOnTheNextUpdate) {
    MainBooster& food = Booster(MainBoosterType::Food);
    food.Use();
    food.ResetBooster();
    // The reset removes the effect at once but leaves the step to Ready to the next update, so
    // even a 16 ms frame is enough.
    EXPECT_EQ(food.State(), BoosterState::CoolDown);
    EXPECT_EQ(game->multiplier, 1);
    Frame(0.016f);
    EXPECT_EQ(food.State(), BoosterState::Ready);
}

TEST_F(MainBoosterTest, TimeAwayComesOffTheCoolDown) {
    MainBooster& food = Booster(MainBoosterType::Food);
    food.Use();
    RunSeconds(100);
    ASSERT_EQ(food.State(), BoosterState::CoolDown);
    // 300 s less the 100 played. The tolerance absorbs the rounding of a thousand float steps.
    ASSERT_NEAR(food.CurrentCoolDown(), 200.0f, 0.2f);
    // Time away is measured from this stamp, so it must be set before the clock moves.
    game->LastSavedDateTime = clock.Now();
    clock.Advance(50);
    food.CalculateRemainingTime();
    EXPECT_NEAR(food.CurrentCoolDown(), 150.0f, 0.2f);
    clock.Advance(400);
    food.CalculateRemainingTime();
    // The absence exceeds what was left, and the remainder stops at zero instead of going
    // negative. The state changes only with the frame that follows.
    EXPECT_EQ(food.CurrentCoolDown(), 0.0f);
    Frame(0.016f);
    EXPECT_EQ(food.State(), BoosterState::Ready);
}

TEST_F(MainBoosterTest, AUseSavedInTheMiddleIsRestoredInCoolDownWithItsEffectRemoved) {
    // As a save taken 4 s into a Food use holds it: Using, the factor still applied.
    game->MainBoosters[0]->ResetBooster();
    // The update list is given the raw address, and replacing the booster below destroys the
    // object, so it has to leave the list first.
    game->RemoveUpdatable(game->MainBoosters[0].get());
    auto restored = std::make_unique<FoodBoost>();
    restored->state = BoosterState::Using;
    restored->coolDown = 300;
    // 300 less the 4 s already used.
    restored->currentCoolDown = 296;
    restored->usingTime = 10;
    // The saved factors must be in place, because restoring takes them off again: 3 becomes 1.
    game->multiplier = 3;
    game->LevelManager().LevelMultiplier = 3;
    game->LastSavedDateTime = clock.Now();
    game->MainBoosters[0] = std::move(restored);
    clock.Advance(60);
    // Sixty seconds away come off the cooldown, 296 - 60 = 236, which also outlasts the rest of
    // the use.
    game->MainBoosters[0]->OnDeserialized();
    MainBooster& food = Booster(MainBoosterType::Food);
    EXPECT_EQ(food.State(), BoosterState::CoolDown);
    EXPECT_EQ(game->multiplier, 1);
    EXPECT_FLOAT_EQ(game->LevelManager().LevelMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(food.CurrentCoolDown(), 236.0f);
}

TEST_F(MainBoosterTest, VaccineEarnsItsFlatIncomeAndAShareOfTheBaseIncome) {
    auto& vaccine = static_cast<VaccineBoost&>(Booster(MainBoosterType::Vaccine));
    game->mainCurrencyPerSecond = 100;
    // 1 plus 8.5 % of 100 is 9.5, rounded down to 9. No frame runs in this test, so the income set
    // by hand stays as it is.
    EXPECT_EQ(vaccine.WhileAwayIncomePerSec(), 9.0f);
    SetHearts(1000);
    ASSERT_TRUE(vaccine.Upgrade());
    EXPECT_EQ(vaccine.WhileAwayIncomePerSec(), 11.0f);
}

}  // namespace
}  // namespace Tallgrass::Models::Boosters
