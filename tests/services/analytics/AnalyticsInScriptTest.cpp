// The level events of a scripted game, read back from the local event log.
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/RunTallgrass.h"
#include "common/TallgrassTest.h"
#include "persistence/PreferenceStore.h"
#include "services/analytics/AnalyticsEventLog.h"
#include "services/analytics/AnalyticsSetup.h"

namespace Tallgrass::Testing {
namespace {

using Json = nlohmann::json;

class AnalyticsInScriptTest : public ::testing::Test {
protected:
    // Plants an animal, waits for the level-up to be ready and takes it.
    RunResult PlayToLevelTwo() {
        // The state is printed after one frame, before the level-up, so the first output line
        // holds the income that the level-up events should carry.
        return RunTallgrass("script --data-dir '" + data.Str() + "' --clock 2026-12-23T10:00:00 -",
                            "model hearts 1000000\nmodel plant 0 0\nmodel upgrade 0 0 10\nframes 1\nstate\n"
                            "frames 300 1\nmodel levelup\n");
    }
    std::filesystem::path LogFile() const { return data.Path() / Helpers::Analytics::AnalyticsEventLog::FileName; }
    TempDir data;
};

TEST_F(AnalyticsInScriptTest, ALevelUpWritesTheProgressionEventsWithTheTruncatedIncome) {
    const RunResult run = PlayToLevelTwo();
    ASSERT_EQ(run.status, 0) << run.err;
    // The events carry whole numbers cut toward zero, so an income of 12.9 would be logged as 12.
    // It must be above 0, or the score of the completed level could not be told from the 0 of the
    // first start.
    const int income = static_cast<int>(std::trunc(Json::parse(run.Lines().at(0))["incomePerSecond"].get<double>()));
    ASSERT_GT(income, 0);

    std::vector<Json> progression;
    std::ifstream in(LogFile());
    for (std::string line; std::getline(in, line);) {
        const Json event = Json::parse(line);
        EXPECT_TRUE(event.contains("time") && event.contains("session")) << line;
        if (event["kind"] == "progression") progression.push_back(event);
    }
    ASSERT_EQ(progression.size(), 3u);
    // Completing Level-1 and starting Level-2 belong to one level-up and share its income; the
    // start of Level-1 has 0.
    const struct {
        const char* status;
        const char* level;
        int score;
    } expected[] = {{"Start", "Level-1", 0}, {"Complete", "Level-1", income}, {"Start", "Level-2", income}};
    for (std::size_t i = 0; i < progression.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(progression[i]["status"], expected[i].status);
        EXPECT_EQ(progression[i]["progression01"], "LevelProgressIps");
        EXPECT_EQ(progression[i]["progression02"], expected[i].level);
        EXPECT_EQ(progression[i]["score"], expected[i].score);
    }
}

TEST_F(AnalyticsInScriptTest, SwitchedOffByThePreferenceNothingIsWrittenAndNothingLogged) {
    {
        Persistence::PreferenceStore preferences(data.Path() / Persistence::PreferenceStore::FileName);
        // The game reads this from disk, so the store has to be saved before the run. Without the
        // entry analytics are on, as the test above shows.
        preferences.SetInt(Helpers::Analytics::AnalyticsPreferenceKey, 0);
        ASSERT_TRUE(preferences.Save());
    }
    const RunResult run = PlayToLevelTwo();
    // A run that failed early would leave no log file either, so the status is checked first.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(std::filesystem::exists(LogFile()));
    EXPECT_EQ(run.err.find("Analytics"), std::string::npos) << run.err;
}

// Sets analytics up inside the test process, unlike the tests above, which run the game through
// its script command.
class AnalyticsSetupTest : public TallgrassTest {
protected:
    TempDir data;
};

TEST_F(AnalyticsSetupTest, ASecondSetupGivesWayToTheRunningOne) {
    // Both results stay alive to the end of the test, because a wrapper that is destroyed empties
    // the instance slot.
    auto first = Helpers::Analytics::StartAnalytics(data.Path());
    auto second = Helpers::Analytics::StartAnalytics(data.Path());
    ASSERT_TRUE(first.analytics);
    EXPECT_FALSE(second.analytics);
    EXPECT_EQ(Helpers::Analytics::Analytics::Instance(), first.analytics.get());
}

}  // namespace
}  // namespace Tallgrass::Testing
