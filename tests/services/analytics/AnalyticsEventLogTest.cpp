/*
 * Checks the event log that writes analytics as one JSON object per line. Each test points an
 * AnalyticsEventLog at a path in a temporary folder, sends it events and looks at what was
 * written. The fixture's clock supplies the times, so moving it forward sets both the time stamps
 * and the lengths of timers. The fixture's own log targets a subfolder that does not exist yet, so
 * the tests that read back through Lines first replace it with one in the folder Lines reads.
 */
#include "services/analytics/AnalyticsEventLog.h"

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/RunTallgrass.h"
#include "common/TallgrassTest.h"

namespace {

using namespace Tallgrass::Helpers::Analytics;
using Json = nlohmann::json;

class AnalyticsEventLogTest : public Tallgrass::Testing::TallgrassTest {
protected:
    // A file that is not there gives an empty list; a line that is not whole JSON makes parse
    // throw and fails the test.
    std::vector<Json> Lines() const {
        std::vector<Json> lines;
        std::ifstream in(dir.Path() / AnalyticsEventLog::FileName);
        for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
        return lines;
    }

    Tallgrass::Testing::TempDir dir;
    AnalyticsEventLog eventLog{dir.Path() / "sub" / AnalyticsEventLog::FileName, "session-1"};
};

TEST_F(AnalyticsEventLogTest, EachEventIsOneFlushedLineWithKindFieldsTimeAndSession) {
    eventLog = AnalyticsEventLog(dir.Path() / AnalyticsEventLog::FileName, "session-1");
    eventLog.ProgressionEvent(TGProgressionStatus::Start, "LevelProgressIps", "Level-2", 7);
    // Flushed at once: readable before anything else happens.
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    // The objects are compared whole, so an extra field fails as well, while the order of the
    // fields does not matter.
    EXPECT_EQ(lines[0], Json::parse(R"({"kind":"progression","status":"Start","progression01":"LevelProgressIps",
        "progression02":"Level-2","score":7,"time":"2026-12-23T10:00:00","session":"session-1"})"));

    clock.Advance(2);
    eventLog.AdEvent(TGAdAction::Show, TGAdType::RewardedVideo, "Tallgrass Local Ads", "boosterReload");
    eventLog.DesignEvent("panel_viewed:Van");
    eventLog.DesignEvent("value", 2.8f);
    lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1]["kind"], "ad");
    EXPECT_EQ(lines[1]["action"], "Show");
    EXPECT_EQ(lines[1]["adType"], "RewardedVideo");
    EXPECT_EQ(lines[1]["adPlacement"], "boosterReload");
    EXPECT_EQ(lines[1]["time"], "2026-12-23T10:00:02");
    EXPECT_EQ(lines[2], Json::parse(R"({"kind":"design","eventName":"panel_viewed:Van","time":"2026-12-23T10:00:02",
        "session":"session-1"})"));
    // The number is written as the short decimal of the float: 2.8f widened to double would come
    // back as 2.799999952316284.
    EXPECT_EQ(lines[3]["eventValue"].dump(), "2.8");
}

TEST_F(AnalyticsEventLogTest, AFolderThatDoesNotExistYetIsCreated) {
    eventLog.Initialize();
    std::ifstream in(dir.Path() / "sub" / AnalyticsEventLog::FileName);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(Json::parse(line)["kind"], "initialize");
}

TEST_F(AnalyticsEventLogTest, ATimerRecordsItsRunningTimeWithoutThePausedStretch) {
    eventLog = AnalyticsEventLog(dir.Path() / AnalyticsEventLog::FileName, "s");
    eventLog.StartTimer("session");
    clock.Advance(10);
    eventLog.PauseTimer("session");
    clock.Advance(3600);
    eventLog.PauseTimer("session");  // a second pause changes nothing
    eventLog.ResumeTimer("session");
    clock.Advance(5);
    eventLog.StopTimer("session");
    eventLog.StopTimer("session");  // stopped already: nothing more is written
    eventLog.StopTimer("never started");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["kind"], "timer_start");
    EXPECT_EQ(lines[1]["kind"], "timer");
    EXPECT_EQ(lines[1]["name"], "session");
    // 10 seconds before the pause and 5 after the resume give 15. The 3600 in between stay out;
    // had the second pause counted them, the sum would be 3615.
    EXPECT_DOUBLE_EQ(lines[1]["seconds"].get<double>(), 15.0);
}

TEST_F(AnalyticsEventLogTest, AnUnwritableFileIsReportedOnceAndTheEventsDropped) {
    std::filesystem::create_directories(dir.Path() / "blocked" / AnalyticsEventLog::FileName);  // a folder in the way
    AnalyticsEventLog blocked(dir.Path() / "blocked" / AnalyticsEventLog::FileName, "s");
    blocked.DesignEvent("a");
    blocked.DesignEvent("b");
    EXPECT_EQ(log.Count("events are dropped"), 1u);
}

}  // namespace
