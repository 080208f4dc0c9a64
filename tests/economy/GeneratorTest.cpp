/*
 * Tests a single animal's prices, upgrades, production, taps and state changes, mostly on A and B
 * of the fixture game. Upgrades and planting take hearts from the game, and productions pay into
 * it during Frame, so many checks read the game's hearts rather than the generator. Changes of
 * state are recorded through events, some of them shared by all generators and therefore filtered
 * by address. Expected prices follow from A's multiplier of 1.5, which a float holds exactly, so
 * they can be compared without a tolerance.
 */
#include "economy/Generator.h"

#include <typeinfo>
#include <vector>

#include "economy/EconomyFixture.h"
#include "services/audio/IAudio.h"

namespace {

using Tallgrass::Models::Generator;
using Tallgrass::Models::GeneratorBase;
using Tallgrass::Services::Audio::SoundType;

// Keeps the sounds in the order they are played. Stop is ignored, so the list holds starts alone.
class RecordingAudio final : public IAudio {
public:
    void Play(SoundType type) override { played.push_back(type); }
    void Stop(SoundType) override {}
    std::vector<SoundType> played;
};

class GeneratorTest : public Tallgrass::Testing::EconomyTest {
protected:
    // A: base cost 1, cost multiplier 1.5, income 1 a second.
    Generator& A() { return GeneratorAt(0, 0); }
    // B: base cost 10.7, cost multiplier 1.15, income 3 a second.
    Generator& B() { return GeneratorAt(0, 1); }
    // Plants as a new animal, so the price is charged: A takes 1 of the 30 starting hearts.
    Generator& Plant(Generator& generator) {
        game->PlantGenerator(generator, false);
        return generator;
    }
};

TEST_F(GeneratorTest, TenLevelPricesSumTheSingleLevelPrices) {
    EXPECT_EQ(A().GetMultipliedUpgradePrice(1), 1.0);
    // The sum of 1.5^0 to 1.5^9 is (1.5^10 - 1) / 0.5 = 113.330078125. One level later every term
    // is 1.5 times as large, which gives 169.9951171875.
    EXPECT_EQ(A().GetMultipliedUpgradePrice(10), 113.330078125);
    Plant(A()).Upgrade(1);
    EXPECT_EQ(A().UpgradeCost(), 1.5);
    EXPECT_EQ(A().GetMultipliedUpgradePrice(10), 169.9951171875);
}

TEST_F(GeneratorTest, ATenLevelUpgradeChargesWhatTenSingleUpgradesCharge) {
    Tallgrass::Models::GeneratorCtorParams params;
    params.Name = "Twin";
    params.BaseCost = 1;
    params.BaseIncome = 2;
    params.CostMultiplier = 1.5f;
    params.RequiredTimeForProduction = 1;
    params.Level = 1;
    params.MaxLevel = 50;
    // The twins belong to no environment and are never planted, yet their upgrades are paid from
    // the game's hearts.
    Generator once(params);
    Generator tenTimes(params);
    int upgradedEvents = 0;
    once.Upgraded.Subscribe([&](GeneratorBase&) { ++upgradedEvents; });

    SetHearts(1e6);
    once.Upgrade(10);
    const double chargedOnce = 1e6 - game->MainCurrency();
    // The hearts are set back to the same amount, so both charges are measured from 1e6.
    SetHearts(1e6);
    for (int i = 0; i < 10; ++i) tenTimes.Upgrade(1);
    const double chargedTenTimes = 1e6 - game->MainCurrency();

    EXPECT_EQ(chargedOnce, 113.330078125);
    EXPECT_EQ(chargedOnce, chargedTenTimes);
    // Ten levels bought in one call are announced once, not once per level.
    EXPECT_EQ(upgradedEvents, 1);
    EXPECT_EQ(once.Level(), 11);
    EXPECT_EQ(once.incomePerProduction, tenTimes.incomePerProduction);
    EXPECT_EQ(once.UpgradeCost(), tenTimes.UpgradeCost());
}

TEST_F(GeneratorTest, TenLevelsNeedTenLevelsLeftAndTheTopIsAnnouncedOnce) {
    SetHearts(1e12);
    Generator& nine = Plant(A());
    // 40 upgrades lead from level 1 to 41, with 9 levels left. The ten-level upgrade is then
    // refused as a whole: no part of it is bought and nothing is charged. Its price of about
    // 1.25e9 is well within the hearts, so the level limit is what stops it.
    for (int i = 0; i < 40; ++i) nine.Upgrade(1);
    ASSERT_EQ(nine.Level(), 41);
    const double hearts = game->MainCurrency();
    nine.Upgrade(10);
    EXPECT_EQ(nine.Level(), 41);
    EXPECT_EQ(game->MainCurrency(), hearts);

    Generator& ten = Plant(B());
    int maxed = 0;
    ten.LevelMaxed.Subscribe([&](GeneratorBase&) { ++maxed; });
    // 39 upgrades lead to level 40, so exactly ten levels are left and the next call reaches 50.
    for (int i = 0; i < 39; ++i) ten.Upgrade(1);
    ten.Upgrade(10);
    EXPECT_EQ(ten.Level(), 50);
    EXPECT_TRUE(ten.IsLevelMaxed());
    EXPECT_EQ(maxed, 1);
    // At the top an upgrade changes nothing and does not announce the maximum again.
    ten.Upgrade(1);
    EXPECT_EQ(ten.Level(), 50);
    EXPECT_EQ(maxed, 1);
}

TEST_F(GeneratorTest, AnUpgradeAddsIncomeRaisesThePriceAndPlaysTheButton) {
    RecordingAudio audio;
    Tallgrass::Servarium::Register<IAudio>(&audio);
    Generator& a = Plant(A());
    const float ips = game->MainCurrencyPerSecond();
    a.Upgrade(1);
    EXPECT_EQ(a.Level(), 2);
    EXPECT_EQ(a.incomePerProduction, 2.0f);
    EXPECT_EQ(game->MainCurrencyPerSecond(), ips + 1.0f);
    // The audio was registered before A was planted, so the single sound also shows that planting
    // plays none.
    EXPECT_EQ(audio.played, std::vector<SoundType>{SoundType::ButtonClick});
    // Exactly the price is enough; one heart short is not.
    SetHearts(1.5);
    a.Upgrade(1);
    EXPECT_EQ(a.Level(), 3);
    // At level 3 the price is 1.5 * 1.5 = 2.25, so 2.24 is refused.
    SetHearts(2.24);
    a.Upgrade(1);
    EXPECT_EQ(a.Level(), 3);
}

TEST_F(GeneratorTest, ProducesOncePerThresholdAndAtMostOnceAFrame) {
    Generator& a = Plant(A());
    const double start = game->MainCurrency();
    Frame(0.5f);
    EXPECT_EQ(game->MainCurrency(), start);
    Frame(0.5f);
    EXPECT_EQ(game->MainCurrency(), start + 1);
    // Three seconds hold three thresholds but pay once.
    Frame(3.0f);
    EXPECT_EQ(game->MainCurrency(), start + 2);
    // With the production speed times 10 it produces every 0.1 s.
    game->timeMultiplier = 10;
    // Times 10 this counts as 0.5 s, below the threshold. Time carried over from the long frame
    // would already have paid here.
    Frame(0.05f);
    EXPECT_EQ(game->MainCurrency(), start + 2);
    Frame(0.05f);
    EXPECT_EQ(game->MainCurrency(), start + 3);
    Frame(1.0f);
    EXPECT_EQ(game->MainCurrency(), start + 4);
    (void)a;
}

TEST_F(GeneratorTest, ATapProducesAtOnceAndKeepsTheTimer) {
    RecordingAudio audio;
    Tallgrass::Servarium::Register<IAudio>(&audio);
    Generator& a = Plant(A());
    int clicks = 0;
    // Clicked is shared by all generators, so the comparison adds 1 for this animal alone.
    GeneratorBase::Clicked.Subscribe([&](GeneratorBase& clicked) { clicks += &clicked == &a; });
    const double start = game->MainCurrency();
    Frame(0.6f);
    a.Click();
    EXPECT_EQ(game->MainCurrency(), start + 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(audio.played, std::vector<SoundType>{SoundType::GeneratorClick});
    // 0.6 + 0.4 reaches the one-second threshold, so the tap in between did not restart the timer.
    Frame(0.4f);
    EXPECT_EQ(game->MainCurrency(), start + 2);
}

TEST_F(GeneratorTest, TheGlobalIncomeFloorsBeforeMultiplying) {
    // 7.9 is floored to 7 and then tripled to 21; multiplying first would give 23.7.
    A().incomePerProduction = 7.9f;
    game->multiplier = 3;
    EXPECT_EQ(A().IncomePerProduction(), 7.0f);
    EXPECT_EQ(A().IncomePerProductionGlobal(), 21.0f);
}

TEST_F(GeneratorTest, AffordabilityIsInclusiveAndAnnouncedOnlyOnChange) {
    // Loaded with 30 hearts: B (10.7) is plantable from the start.
    EXPECT_TRUE(B().IsPlantable());
    std::vector<bool> plantable;
    B().PlantableStateChanged.Subscribe([&](Generator&, bool value) { plantable.push_back(value); });
    // 10.69 is below the price and turns the state off, 10.7 turns it on again, and 11 changes
    // nothing and stays silent.
    SetHearts(10.69);
    SetHearts(10.7);
    SetHearts(11);
    EXPECT_EQ(plantable, (std::vector<bool>{false, true}));

    Generator& a = Plant(A());
    std::vector<bool> upgradable;
    GeneratorBase::UpgradeStateChanged.Subscribe([&](GeneratorBase& g, bool value) {
        if (&g == &a) upgradable.push_back(value);
    });
    // The state is still off after planting, so 0.5 announces nothing. The price of 1 turns it on,
    // 2 leaves it on and 0.9 turns it off.
    SetHearts(0.5);
    SetHearts(1);
    SetHearts(2);
    SetHearts(0.9);
    EXPECT_EQ(upgradable, (std::vector<bool>{true, false}));
}

TEST_F(GeneratorTest, TheTenLevelStateTurnsOnAfterAnUpgradeAndOffWithTheHearts) {
    Generator& a = Plant(A());
    std::vector<bool> states;
    Generator::UpgradeStateChangedx10.Subscribe([&](Generator&, bool value) { states.push_back(value); });
    // The hearts already cover the 113.33 for ten levels, but a change of hearts alone does not
    // turn this state on.
    SetHearts(1000);
    EXPECT_TRUE(states.empty());
    a.Upgrade(1);
    EXPECT_TRUE(a.IsUpgradablex10());
    // From level 2 ten levels cost about 170, so 10 hearts turn the state off without another
    // upgrade.
    SetHearts(10);
    EXPECT_FALSE(a.IsUpgradablex10());
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST_F(GeneratorTest, TheRequiredLevelIsReachedOnceAndFromTheLoadOn) {
    Generator& c = GeneratorAt(0, 2);  // needs level 3
    EXPECT_TRUE(A().IsReachedRequiredLevel());
    EXPECT_FALSE(c.IsReachedRequiredLevel());
    int reached = 0;
    Generator::ReachedRequiredLevel.Subscribe([&](Generator& g) { reached += &g == &c; });
    // The game goes from level 1 to 2, 3 and 4: C is announced at 3 and not again at 4.
    game->LevelManager().UpdateLevel();
    EXPECT_EQ(reached, 0);
    game->LevelManager().UpdateLevel();
    game->LevelManager().UpdateLevel();
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(c.IsReachedRequiredLevel());
}

TEST_F(GeneratorTest, TheLargestUpgradeCostOnlyGrowsAndStartsAtZero) {
    EXPECT_EQ(Generator::MaxUpgradeCost(), 0);
    // The maximum is shared by all generators. B raises it to about 10.7, and A's lower cost of 1
    // leaves it there.
    B().TrySetMaxUpgradeCost();
    A().TrySetMaxUpgradeCost();
    EXPECT_DOUBLE_EQ(Generator::MaxUpgradeCost(), B().UpgradeCost());
}

TEST_F(GeneratorTest, IdentifiersDiffer) {
    EXPECT_NE(A().GetIdentifier(), B().GetIdentifier());
}

TEST_F(GeneratorTest, TheCreatorNeedsAGeneratorRecord) {
    Tallgrass::Models::GeneratorBaseCtorParams base;
    // Creator accepts a reference to the base record but needs the derived one, so a plain base
    // record ends in std::bad_cast.
    EXPECT_THROW(Generator::Creator(base), std::bad_cast);
}

}  // namespace
