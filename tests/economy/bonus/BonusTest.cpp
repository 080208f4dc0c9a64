/*
 * Checks how long absences and new levels turn into hearts. The while-away fixture prepares a game
 * that earns 5 hearts per second away and moves the test clock to create an absence. Collect()
 * then sets the arguments, computes the amount and pays it, and the tests compare the change in
 * the balance. BonusManager hands out one shared object per type and clears its arguments on each
 * Get, so arguments must be set after fetching the bonus and before calculating.
 */
#include "economy/bonus/BonusManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "boosters/MainBoosterManager.h"
#include "boosters/VaccineBoost.h"
#include "common/GameTest.h"
#include "economy/bonus/BonusFactory.h"
#include "economy/bonus/WhileAwayBonus.h"

namespace Tallgrass::Models::Bonus {
namespace {

using Testing::GameTest;

class WhileAwayBonusTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A planted animal and an ended first session are both preconditions of ShouldGiveBonus();
        // the last test of this fixture takes each away.
        game->PlantGenerator(*game->Environments()[0]->Generators()[0], false);
        game->IsFirstSessionEnded = true;
        // 5 hearts per second away.
        game->mainCurrencyPerSecond = 0;
        static_cast<Boosters::VaccineBoost&>(
            Boosters::MainBoosterManager::GetMainBoosterOfType(Boosters::MainBoosterType::Vaccine))
            .whileAwayIncomePerSec = 5;
        // Makes the absence start at zero, so it equals whatever a test later adds to the clock.
        game->LastSavedDateTime = clock.Now();
        collected = Bonus::Collected.Subscribe([this](double amount) { amounts.push_back(amount); });
    }
    WhileAwayBonus& Bonus() { return static_cast<WhileAwayBonus&>(*BonusManager::Get(BonusType::WhileAway)); }
    // Pays as the bonus panel does: the arguments, the amount again, then the payment.
    double Collect(bool tripled) {
        // Kept as a reference for the whole payment: calling Bonus() again after SetArgs would go
        // through Get and drop the tripling.
        auto& bonus = Bonus();
        bonus.SetArgs(BonusArgs{tripled});
        bonus.CalculateBonusAmount();
        const double before = game->MainCurrency();
        game->IncreaseMainCurrency(bonus);
        return game->MainCurrency() - before;
    }

    std::vector<double> amounts;
    // Declared after amounts and so destroyed before it, since the handler writes into that
    // vector.
    ScopedConnection collected;
};

TEST_F(WhileAwayBonusTest, AShortAbsenceIsNotOfferedButPaidAtOnce) {
    clock.Advance(100);
    ASSERT_TRUE(Bonus().ShouldGiveBonus());
    EXPECT_FALSE(Bonus().IsReady());
    // 100 s x 5 = 500, paid although IsReady() is false.
    EXPECT_DOUBLE_EQ(Collect(false), 500.0);
    EXPECT_EQ(amounts, std::vector<double>{500.0});
}

TEST_F(WhileAwayBonusTest, TenMinutesAreOfferedAndPaidPlainOrTripled) {
    clock.Advance(600);
    ASSERT_TRUE(Bonus().IsReady());
    Bonus().CalculateBonusAmount();
    EXPECT_DOUBLE_EQ(Bonus().CollectAmount(), 3000.0);
    EXPECT_DOUBLE_EQ(Collect(true), 9000.0);
    // The next absence is measured from the last save.
    game->LastSavedDateTime = clock.Now();
    clock.Advance(600);
    ASSERT_TRUE(Bonus().IsReady());
    EXPECT_DOUBLE_EQ(Collect(false), 3000.0);
}

TEST_F(WhileAwayBonusTest, ADayIsTheMostThatIsPaid) {
    clock.Advance(30 * 3600.0);
    ASSERT_TRUE(Bonus().IsReady());
    // 30 hours would give 540000; the cap of 24 hours gives 432000.
    EXPECT_DOUBLE_EQ(Collect(false), 24 * 3600.0 * 5);
}

TEST_F(WhileAwayBonusTest, AClockSetBackCountsAsNoAbsence) {
    clock.Advance(-3600);
    EXPECT_FALSE(Bonus().IsReady());
    EXPECT_EQ(Collect(false), 0.0);
    // The event is raised for a payment of zero too, so listeners must accept 0.
    EXPECT_EQ(amounts, std::vector<double>{0.0});
}

TEST_F(WhileAwayBonusTest, TheFirstOfferOfALoadedGameCountsFromThePreviousRunsLastSave) {
    // LastSavedDateTime still equals the clock here, so the 5000 can only come from these 1000
    // seconds.
    game->LoadedLastSavedTime = clock.Now() - std::chrono::seconds(1000);
    EXPECT_TRUE(Bonus().IsReady());
    EXPECT_DOUBLE_EQ(Collect(false), 5000.0);
    EXPECT_FALSE(Bonus().IsReady()) << "after a payment, from the last save";
}

TEST_F(WhileAwayBonusTest, NothingBeforeTheFirstPauseOrWithoutAnAnimal) {
    game->IsFirstSessionEnded = false;
    EXPECT_FALSE(Bonus().ShouldGiveBonus());
    game->IsFirstSessionEnded = true;
    // Destroys the old game first; plain assignment would build the new one while the old still
    // lived.
    game.reset();
    game = Game::CreateNew();
    game->IsFirstSessionEnded = true;
    EXPECT_FALSE(Bonus().ShouldGiveBonus());
}

class LevelUpBonusTest : public GameTest {};

TEST_F(LevelUpBonusTest, TheAmountDependsOnTheLevelJustReached) {
    // Level 3 gives 5000 x 0.30103 + 500, about 2005.15, and three times that when tripled.
    const std::pair<int, double> rows[] = {{2, 500.0}, {3, 2 * 2500 * std::log10(2.0) + 500}};
    for (const auto& [level, amount] : rows) {
        SCOPED_TRACE(level);
        game->LevelManager().level = level;
        for (bool tripled : {false, true}) {
            Models::Bonus::Bonus* bonus = BonusManager::Get(BonusType::LevelUp);
            bonus->SetArgs(BonusArgs{tripled});
            bonus->CalculateBonusAmount();
            const double before = game->MainCurrency();
            game->IncreaseMainCurrency(*bonus);
            EXPECT_DOUBLE_EQ(game->MainCurrency() - before, tripled ? amount * 3 : amount);
        }
    }
}

TEST_F(LevelUpBonusTest, TheManagerKeepsOneBonusPerTypeAndResetsItsArguments) {
    Models::Bonus::Bonus* first = BonusManager::Get(BonusType::LevelUp);
    first->SetArgs(BonusArgs{true});
    // This second Get is also what clears the flag set just above, as the next check shows.
    EXPECT_EQ(BonusManager::Get(BonusType::LevelUp), first);
    EXPECT_FALSE(first->IsMultiplied());
    EXPECT_EQ(BonusFactory::Create(static_cast<BonusType>(7)), nullptr);
    EXPECT_TRUE(log.Contains("BonusFactory::Create(): Undefined BonusType"));
}

}  // namespace
}  // namespace Tallgrass::Models::Bonus
