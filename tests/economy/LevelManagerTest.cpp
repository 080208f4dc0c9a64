/*
 * Tests how income and taps turn into level progress, how a full bar waits for UpdateLevel, and
 * what is announced and logged on the way. Setting the income recomputes LevelProgressPerUpdate,
 * Frame adds that rate each time the update time has passed, and UpdateLevel raises the level and
 * clears the progress. Tests write level, progress and multiplier directly to reach a state
 * quickly; such a write does not recompute the rate by itself.
 */
#include "economy/LevelManager.h"

#include <tuple>

#include "economy/EconomyFixture.h"
#include "services/analytics/Analytics.h"

namespace {

using Tallgrass::Helpers::Analytics::Analytics;
using Tallgrass::Helpers::Analytics::TGProgressionStatus;
using Tallgrass::Models::LevelManager;

// Overrides the logging call, so progression events are collected here with their level name and
// score.
class RecordingAnalytics final : public Analytics {
public:
    void LogProgression(TGProgressionStatus status, const std::string& first, const std::string& second,
                        int score) override {
        events.emplace_back(status, first, second, score);
    }
    std::vector<std::tuple<TGProgressionStatus, std::string, std::string, int>> events;
};

class LevelManagerTest : public Tallgrass::Testing::EconomyTest {
protected:
    LevelManager& Levels() { return game->LevelManager(); }
    // Sets the income without planting anything, so no production adds to the result.
    void SetIncomePerSecond(float ips) { game->SetMainCurrencyPerSecond(ips); }
};

TEST_F(LevelManagerTest, TheRateGrowsWithTheLogOfTheIncomeAndShrinksWithTheLevel) {
    // The figures fit 0.0136 * log10(income + 1)^1.6 / level. Income 9 gives log10(10) = 1 and so
    // the bare 0.0136, and income 0 gives log10(1) = 0 and no progress.
    struct Case {
        float income;
        int level;
        double rate;
    } cases[] = {{9, 1, 0.013600000381469727}, {10, 1, 0.014511829161382796}, {1000, 5, 0.015778418071971518}, {0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.income);
        // The level comes first, because setting the income is what recomputes the rate from it.
        Levels().level = c.level;
        SetIncomePerSecond(c.income);
        EXPECT_DOUBLE_EQ(Levels().LevelProgressPerUpdate, c.rate);
    }
}

TEST_F(LevelManagerTest, ReadinessIsAnnouncedOnceAndProgressWaitsForTheLevelUp) {
    SetIncomePerSecond(9);
    // One update adds 0.0136, which takes 0.99 past the full 1.
    Levels().levelProgress = 0.99;
    int ready = 0;
    LevelManager::LevelUpReady.Subscribe([&] { ++ready; });
    Frame(1.0f);
    EXPECT_TRUE(Levels().IsLevelUpReady());
    EXPECT_EQ(ready, 1);
    const double progress = Levels().LevelProgress();
    // Two more seconds add nothing while the level-up is waiting.
    Frame(1.0f);
    Frame(1.0f);
    EXPECT_EQ(Levels().LevelProgress(), progress);
    EXPECT_EQ(ready, 1);

    std::vector<int> leveled;
    LevelManager::LeveledUp.Subscribe([&](int level) { leveled.push_back(level); });
    const double rate = Levels().LevelProgressPerUpdate;
    Levels().UpdateLevel();
    // The part above 1 is not carried into the next level.
    EXPECT_EQ(Levels().LevelProgress(), 0.0);
    EXPECT_EQ(Levels().Level(), 2);
    EXPECT_FALSE(Levels().IsLevelUpReady());
    // The income is unchanged and the level goes from 1 to 2, so the rate is halved.
    EXPECT_DOUBLE_EQ(Levels().LevelProgressPerUpdate, rate / 2);
    EXPECT_EQ(leveled, std::vector<int>{2});
}

TEST_F(LevelManagerTest, TimedProgressComesEveryUpdateTimeAndDropsTheOvershoot) {
    SetIncomePerSecond(9);
    const double rate = Levels().LevelProgressPerUpdate;
    // 0.6 s is short of the one-second update time; the second frame makes 1.2 s and gives one
    // step.
    Frame(0.6f);
    EXPECT_EQ(Levels().LevelProgress(), 0.0);
    Frame(0.6f);
    EXPECT_DOUBLE_EQ(Levels().LevelProgress(), rate);
    Frame(0.6f);  // the 0.2 over the second was dropped
    EXPECT_DOUBLE_EQ(Levels().LevelProgress(), rate);
    // Petting: updates every 0.1 s.
    Levels().LevelProgressUpdateTime = 0.1f;
    // The timer already holds 0.6 s, so this frame reaches 0.7 s, which still gives a single step
    // and not seven. The next 0.1 s gives another, three in all.
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_DOUBLE_EQ(Levels().LevelProgress(), 3 * rate);
}

TEST_F(LevelManagerTest, FoodTriplesTheTimedRateButNotTaps) {
    auto& a = GeneratorAt(0, 0);
    game->PlantGenerator(a, false);
    // The expected tap is worked out from one production at level 1, without LevelMultiplier.
    const double tap = LevelManager::CalcLevelProgressPerUpdate(a.IncomePerProductionGlobal(), 1);
    const double rate = Levels().LevelProgressPerUpdate;
    Levels().LevelMultiplier *= 3;
    // Changing the multiplier has no effect on the rate until it is recomputed here.
    Levels().UpdateLevelProgressPerUpdate();
    EXPECT_DOUBLE_EQ(Levels().LevelProgressPerUpdate, 3 * rate);
    a.Click();
    // No frame has run, so the progress comes from the tap alone, and it is not tripled.
    EXPECT_DOUBLE_EQ(Levels().LevelProgress(), tap);
}

TEST_F(LevelManagerTest, WithoutIncomeOnlyTapsOnEarningAnimalsAddProgress) {
    Frame(1.0f);
    EXPECT_EQ(Levels().LevelProgress(), 0.0);
    auto& a = GeneratorAt(0, 0);
    a.IsPlanted = true;  // planted without income per second, as a loaded game could be
    a.Click();
    EXPECT_GT(Levels().LevelProgress(), 0.0);
    a.incomePerProduction = 0.5f;  // floors to nothing
    const double progress = Levels().LevelProgress();
    a.Click();
    EXPECT_EQ(Levels().LevelProgress(), progress);
}

TEST_F(LevelManagerTest, ARestoredLevelManagerAnnouncesAWaitingLevelUpAtTheFirstUpdate) {
    game->levelManager.reset();
    // The fields are filled in as a load would do it, and OnDeserialized then registers the
    // manager and works out its rate. The income must be set before that call: the expected rate
    // is 0.0136 times the multiplier 3, divided by level 4.
    auto restored = std::make_unique<LevelManager>(LevelManager::RestoreTag{});
    restored->level = 4;
    restored->levelProgress = 1.2;
    restored->LevelMultiplier = 3;
    SetIncomePerSecond(9);
    restored->OnDeserialized();
    EXPECT_EQ(Tallgrass::Servarium::Request<LevelManager>(), restored.get());
    EXPECT_DOUBLE_EQ(restored->LevelProgressPerUpdate, 3 * 0.013600000381469727 / 4);
    int ready = 0;
    LevelManager::LevelUpReady.Subscribe([&] { ++ready; });
    game->levelManager = std::move(restored);
    // The progress of 1.2 was full before any update, so readiness has to be noticed here without
    // the bar crossing 1.
    Frame(1.0f);
    EXPECT_EQ(ready, 1);
    EXPECT_GE(Levels().LevelProgress(), 1.2);
}

TEST_F(LevelManagerTest, ProgressionEventsCarryTheLevelAndTheTruncatedIncome) {
    RecordingAnalytics analytics;
    analytics.analyticsOn = true;
    ASSERT_TRUE(analytics.Start());
    // The fixture's game was created before analytics started. A new one is needed to record the
    // start of Level-1, with score 0 as it has no income yet.
    game.reset();
    game = Tallgrass::Models::Game::CreateNew();
    game->OnGameLoaded();
    Levels().level = 3;
    SetIncomePerSecond(12.9f);
    Levels().levelProgress = 1;
    Frame(1.0f);
    // Leaving level 3 completes Level-3 and starts Level-4. Both carry 12, because 12.9 is cut off
    // and not rounded to 13.
    Levels().UpdateLevel();
    using E = std::tuple<TGProgressionStatus, std::string, std::string, int>;
    EXPECT_EQ(analytics.events, (std::vector<E>{E{TGProgressionStatus::Start, "LevelProgressIps", "Level-1", 0},
                                                E{TGProgressionStatus::Complete, "LevelProgressIps", "Level-3", 12},
                                                E{TGProgressionStatus::Start, "LevelProgressIps", "Level-4", 12}}));
}

TEST_F(LevelManagerTest, AMissingAnalyticsWrapperIsLoggedAndASwitchedOffOneIsSilent) {
    // No wrapper exists yet, so the level-up leaves a log line.
    Levels().UpdateLevel();
    EXPECT_TRUE(log.Contains("Analytics does not have an instance right now!"));
    // This wrapper exists but was not switched on. Clearing the log first makes the check cover
    // the second level-up alone.
    Analytics off;
    off.Start();
    log.lines.clear();
    Levels().UpdateLevel();
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
