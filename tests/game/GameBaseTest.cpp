#include "game/Game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "economy/EconomyFixture.h"

namespace Tallgrass::Models {
namespace {

struct Pay final : IMainCurrencyIncreaser {
    double amount;
    explicit Pay(double a) : amount(a) {}
    double IncreaseMainCurrency() override { return amount; }
};
// The amount is positive; the game does the subtracting.
struct Charge final : IMainCurrencyDecreaser {
    double amount;
    explicit Charge(double a) : amount(a) {}
    double DecreaseMainCurrency() override { return amount; }
};
// Serves both directions with one amount, so adding and then taking the same object restores the
// balance.
struct Gems final : ISecondCurrencyIncreaser, ISecondCurrencyDecreaser {
    std::int32_t amount;
    explicit Gems(std::int32_t a) : amount(a) {}
    std::int32_t IncreaserSeconCurrency() override { return amount; }
    std::int32_t DecreaseSecondCurrency() override { return amount; }
};

struct Counter final : IUpdatable {
    bool shouldUpdate = true;
    int updates = 0;
    // Runs inside Update(), while the game is still walking its list, so a test can add or remove
    // entries in the middle of the walk.
    std::function<void()> onUpdate;
    bool ShouldUpdate() const override { return shouldUpdate; }
    void SetShouldUpdate(bool v) override { shouldUpdate = v; }
    void Update(float) override {
        ++updates;
        if (onUpdate) onUpdate();
    }
};

using GameBaseTest = Testing::EconomyTest;

TEST_F(GameBaseTest, AFreshGameHoldsThirtyHeartsFiftyGemsAndIsRegisteredUnderBothTypes) {
    EXPECT_EQ(game->MainCurrency(), 30);
    EXPECT_EQ(game->SecCurrency(), 50);
    EXPECT_EQ(game->multiplier, 1);
    EXPECT_EQ(game->timeMultiplier, 1);
    EXPECT_FALSE(game->IsFirstSessionEnded);
    EXPECT_EQ(Servarium::Request<GameBase>(), game.get());
    EXPECT_EQ(Servarium::Request<Game>(), game.get());
}

TEST_F(GameBaseTest, SeveralHeartChangesInAFrameRaiseOneNotificationWithTheFinalValue) {
    std::vector<double> announced;
    GameBase::MainCurrencyChanged.Subscribe([&](double v) { announced.push_back(v); });
    Pay pay(100);
    Charge charge(30);
    game->IncreaseMainCurrency(pay);
    game->DecreaseMainCurrency(charge);
    game->IncreaseMainCurrency(pay);
    game->EndOfFrameUpdate();
    game->EndOfFrameUpdate();  // a frame without changes
    // 30 + 100 - 30 + 100 = 200; the values 130 and 100 in between are never announced.
    EXPECT_EQ(announced, (std::vector<double>{200}));
}

TEST_F(GameBaseTest, AChangeMadeByAHandlerOfTheNotificationWaitsForTheNextChange) {
    std::vector<double> announced;
    Pay pay(1);
    GameBase::MainCurrencyChanged.Subscribe([&](double v) {
        announced.push_back(v);
        // Limited to the first call, so that a second notification would show up in the list
        // instead of causing further payments.
        if (announced.size() == 1) game->IncreaseMainCurrency(pay);
    });
    game->IncreaseMainCurrency(pay);
    game->EndOfFrameUpdate();
    game->EndOfFrameUpdate();
    // The first notification carries 30 + 1 = 31. The handler's own heart makes the balance 32,
    // yet the second EndOfFrameUpdate() stays silent, so a handler can't count on its change being
    // announced.
    EXPECT_EQ(announced, (std::vector<double>{31}));
    EXPECT_EQ(game->MainCurrency(), 32);
}

TEST_F(GameBaseTest, GemChangesAreAnnouncedAtOnceEachTime) {
    std::vector<std::int64_t> announced;
    GameBase::SecCurrencyChanged.Subscribe([&](std::int64_t v) { announced.push_back(v); });
    Gems five(5);
    game->IncreaseSecondCurrency(five);
    game->DecreaseSecondCurrency(five);
    // 50 + 5 = 55, then back to 50, without any EndOfFrameUpdate().
    EXPECT_EQ(announced, (std::vector<std::int64_t>{55, 50}));
}

TEST_F(GameBaseTest, AffordabilityIncludesTheExactAmount) {
    EXPECT_TRUE(game->CanAfford(30));
    EXPECT_FALSE(game->CanAfford(30.000001));
    EXPECT_TRUE(game->CanAffordSecCurrency(50));
    EXPECT_FALSE(game->CanAffordSecCurrency(51));
}

TEST_F(GameBaseTest, AnUpdatableSwitchedOffIsSkippedButKeptAndResumesWhenSwitchedOn) {
    Counter counter;
    game->AddUpdatable(&counter);
    game->Update(0.1f);
    counter.shouldUpdate = false;
    game->Update(0.1f);
    EXPECT_EQ(counter.updates, 1);
    const auto& list = game->Updatables();
    // Switching off leaves the pointer in the list, so an updatable must still be removed before
    // it is destroyed.
    ASSERT_NE(std::find(list.begin(), list.end(), &counter), list.end());
    counter.shouldUpdate = true;
    game->Update(0.1f);
    EXPECT_EQ(counter.updates, 2);
}

TEST_F(GameBaseTest, TheWalkUpdatesLateJoinersAndSkipsTheSuccessorOfOneThatLeaves) {
    Counter leaver, next, late;
    leaver.onUpdate = [&] { game->RemoveUpdatable(&leaver); };
    next.onUpdate = [&] {
        if (next.updates == 1) game->AddUpdatable(&late);
    };
    game->AddUpdatable(&leaver);
    game->AddUpdatable(&next);
    // With leaver at index i and next at i + 1, the removal shifts next to i while the walk goes
    // on to i + 1. Next therefore misses one frame.
    game->Update(0.1f);
    EXPECT_EQ(next.updates, 0);  // moved into the leaver's index during the walk
    // Here next appends late, and the walk reaches it because it checks the list's current end,
    // not the length it started with.
    game->Update(0.1f);
    EXPECT_EQ(next.updates, 1);
    EXPECT_EQ(late.updates, 1);  // joined and updated in the same walk
}

TEST_F(GameBaseTest, GlobalIncomeIsTheIncomeTimesTheMultiplier) {
    game->mainCurrencyPerSecond = 2.5f;
    game->multiplier = 4;
    EXPECT_FLOAT_EQ(game->GlobalMainCurrencyPerSecond(), 10.0f);
}

TEST_F(GameBaseTest, ADestroyedGameLeavesTheRegistry) {
    game.reset();
    // Creation registered one object under two types, so destruction has to take out both entries.
    EXPECT_EQ(Servarium::GetServicesCount<GameBase>(), 0);
    EXPECT_EQ(Servarium::GetServicesCount<Game>(), 0);
}

}  // namespace
}  // namespace Tallgrass::Models
