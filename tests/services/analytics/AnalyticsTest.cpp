/*
 * Checks the wrapper that hands analytics calls on to a service and is reachable through one
 * shared instance slot. RecordingService turns each call it gets into a line of text, so a test
 * compares what arrived, and in what order, with plain strings. With analyticsOn set before Start,
 * the service is initialised and Instance gives the wrapper; left off, Start still succeeds but
 * Instance stays null. Timers can be marked to pause with the app, and the wrapper then passes the
 * pause and the resume on by timer name.
 */
#include "services/analytics/Analytics.h"

#include <string>
#include <vector>

#include "common/TallgrassTest.h"

namespace {

using namespace Tallgrass::Helpers::Analytics;

// Records what the wrapper forwards.
class RecordingService final : public IAnalyticsService {
public:
    void Initialize() override { calls.push_back("initialize"); }
    void ProgressionEvent(TGProgressionStatus status, const std::string& a, const std::string& b, int score) override {
        calls.push_back("progression " + std::string(Name(status)) + " " + a + " " + b + " " + std::to_string(score));
    }
    void AdEvent(TGAdAction action, TGAdType type, const std::string& network, const std::string& placement) override {
        calls.push_back("ad " + std::string(Name(action)) + " " + std::string(Name(type)) + " " + network + " " +
                        placement);
    }
    void DesignEvent(const std::string& name) override { calls.push_back("design " + name); }
    // std::to_string prints a float with six decimals, so 1.5f is recorded as 1.500000.
    void DesignEvent(const std::string& name, float value) override {
        calls.push_back("design " + name + " " + std::to_string(value));
    }
    void StartTimer(const std::string& name) override { calls.push_back("start " + name); }
    void StopTimer(const std::string& name) override { calls.push_back("stop " + name); }
    void PauseTimer(const std::string& name) override { calls.push_back("pause " + name); }
    void ResumeTimer(const std::string& name) override { calls.push_back("resume " + name); }

    std::vector<std::string> calls;
};

class AnalyticsTest : public Tallgrass::Testing::TallgrassTest {
protected:
    // Lives in the fixture and so outlasts the wrappers, which are locals of the tests and are
    // given its address.
    RecordingService service;
};

TEST_F(AnalyticsTest, WithoutAnInstanceEveryReadLogsTheErrorAndGivesNothing) {
    EXPECT_EQ(Analytics::Instance(), nullptr);
    EXPECT_EQ(Analytics::Instance(), nullptr);
    // Two reads, two lines: the error is logged at each read, not just at the first.
    EXPECT_EQ(log.Count("Analytics does not have an instance right now!"), 2u);
}

TEST_F(AnalyticsTest, SwitchedOffItHandsOutNothingSilentlyAndNeverInitialisesTheService) {
    // analyticsOn is false unless set. The null instance is then a choice and not an error, so
    // nothing is logged.
    Analytics analytics(&service);
    ASSERT_TRUE(analytics.Start());
    EXPECT_EQ(Analytics::Instance(), nullptr);
    EXPECT_FALSE(analytics.IsInitialized());
    EXPECT_TRUE(service.calls.empty());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(AnalyticsTest, ASecondWrapperRefusesToStartAndTheFirstStaysTheInstance) {
    Analytics first(&service), second(&service);
    first.analyticsOn = second.analyticsOn = true;
    ASSERT_TRUE(first.Start());
    EXPECT_FALSE(second.Start());
    EXPECT_EQ(Analytics::Instance(), &first);
    // Both wrappers share the service, so a single initialize shows that the refused one did not
    // reach it.
    EXPECT_EQ(service.calls, std::vector<std::string>{"initialize"});
}

// If the slot kept its pointer, Instance would hand out the address of a destroyed object.
TEST_F(AnalyticsTest, TheInstanceSlotEmptiesWhenItsWrapperGoes) {
    {
        Analytics analytics(&service);
        analytics.analyticsOn = true;
        analytics.Start();
    }
    EXPECT_EQ(Analytics::Instance(), nullptr);
}

TEST_F(AnalyticsTest, EventsAreForwardedUnchanged) {
    Analytics analytics(&service);
    analytics.analyticsOn = true;
    analytics.Start();
    Analytics::Instance()->LogProgression(TGProgressionStatus::Complete, "LevelProgressIps", "Level-3", 12);
    Analytics::Instance()->LogAd(TGAdAction::RewardReceived, TGAdType::RewardedVideo, "Net", "place");
    Analytics::Instance()->LogCustom("panel_viewed:Van");
    Analytics::Instance()->LogCustom("value", 1.5f);
    EXPECT_EQ(service.calls, (std::vector<std::string>{"initialize", "progression Complete LevelProgressIps Level-3 12",
                                                       "ad RewardReceived RewardedVideo Net place",
                                                       "design panel_viewed:Van", "design value 1.500000"}));
}

TEST_F(AnalyticsTest, OnlyTimersMarkedToPauseFollowTheAppPause) {
    // Declared before the wrapper, so the event outlives its follower.
    Tallgrass::Event<bool> appPaused;
    Analytics analytics(&service);
    analytics.analyticsOn = true;
    analytics.Start();
    analytics.FollowAppPause(appPaused);
    analytics.StartTimer("session", true);
    analytics.StartTimer("level", false);
    // Drops the initialize and start entries, so the comparison below sees just the calls made by
    // the pause.
    service.calls.clear();

    appPaused.Raise(true);
    appPaused.Raise(false);
    EXPECT_EQ(service.calls, (std::vector<std::string>{"pause session", "resume session"}));

    // Once stopped it leaves the set and the pause no longer reaches it.
    analytics.StopTimer("session");
    service.calls.clear();
    appPaused.Raise(true);
    EXPECT_TRUE(service.calls.empty());
    EXPECT_TRUE(analytics.TimersToPause().empty());
}

TEST_F(AnalyticsTest, ASwitchedOffWrapperLeavesTimersAloneOnPause) {
    Analytics analytics(&service);
    analytics.Start();
    analytics.StartTimer("session", true);
    service.calls.clear();
    // Called directly, since no event is followed here; even a timer marked to pause must produce
    // no call.
    analytics.OnAppPaused(true);
    EXPECT_TRUE(service.calls.empty());
}

}  // namespace
