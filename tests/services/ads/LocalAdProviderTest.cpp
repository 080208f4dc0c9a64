/*
 * Drives the local ad provider by hand and compares what its listener hears with the expected
 * calls. A placement becomes ready a delay after initialisation, Show starts a countdown that
 * Update moves on, and the end of the video starts the delay again. Time passes only through
 * Update, so the tests choose the exact moment at which they look.
 */
#include "services/ads/LocalAdProvider.h"

#include <string>
#include <vector>

#include "common/TallgrassTest.h"

namespace {

using namespace Tallgrass::Services::Ads;

// Writes every callback as text into one list, so that the order across different callbacks can be
// compared as well.
class Recorder final : public IAdListener {
public:
    void OnAdsReady(const std::string& p) override { calls.push_back("ready " + p); }
    void OnAdsDidError(const std::string& m) override { calls.push_back("error " + m); }
    void OnAdsDidStart(const std::string& p) override { calls.push_back("start " + p); }
    void OnAdsDidFinish(const std::string& p, ShowResult r) override {
        calls.push_back("finish " + p + " " +
                        (r == ShowResult::Finished ? "finished" : r == ShowResult::Skipped ? "skipped" : "failed"));
    }
    std::vector<std::string> calls;
};

class LocalAdProviderTest : public Tallgrass::Testing::TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        provider.readyDelay = 2;
        provider.videoLength = 5;
        provider.AddListener(&recorder);
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest count of steps: 1.9 * 10 may come out just under 19,
        // and the cast alone would then lose a step.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) provider.Update(0.1f);
    }
    LocalAdProvider provider;
    Recorder recorder;
};

TEST_F(LocalAdProviderTest, PlacementsBecomeReadyTheDelayAfterInitialisationAndSayWhenAsked) {
    EXPECT_FALSE(provider.IsReady("video"));
    provider.Initialize("game", true);
    Run(1.9f);
    EXPECT_FALSE(provider.IsReady("video"));
    // 1.9 s and then 2.1 s in total lie on either side of the delay of 2, clear of rounding at the
    // limit itself.
    Run(0.2f);
    EXPECT_TRUE(provider.IsReady("video"));
    EXPECT_TRUE(provider.IsReady("other"));  // never asked before: ready as well
    // The placement asked about before the delay ran out is announced; the one first asked about
    // afterwards is not.
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"ready video"});
}

TEST_F(LocalAdProviderTest, AVideoCountsDownThenClosesFinishedAndItsPlacementIsReadyAgainLater) {
    provider.Initialize("game", true);
    Run(2);
    recorder.calls.clear();
    provider.Show("video");
    EXPECT_FALSE(provider.IsReady("video"));
    provider.Close();  // too early: the close control is not there yet
    Run(4.9f);
    ASSERT_TRUE(provider.RunningVideo());
    EXPECT_GT(provider.RunningVideo()->remaining, 0);
    Run(0.2f);
    // 5.1 s have passed for a video of 5 s, so the remainder stops at exactly 0. The video itself
    // stays until it is closed.
    EXPECT_EQ(provider.RunningVideo()->remaining, 0);
    provider.Skip();  // over: nothing left to skip
    provider.Close();
    EXPECT_FALSE(provider.RunningVideo());
    Run(1.9f);
    EXPECT_FALSE(provider.IsReady("video"));
    Run(0.2f);
    EXPECT_TRUE(provider.IsReady("video"));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"start video", "finish video finished", "ready video"}));
}

TEST_F(LocalAdProviderTest, SkippingFailingAndPresetOutcomesEndTheVideoAsTheySay) {
    // Set before Initialize, so the 2 s from SetUp do not hold up any of the cases.
    provider.readyDelay = 0;
    provider.Initialize("game", true);
    struct Case {
        const char* name;
        void (*act)(LocalAdProvider&);
        const char* expected;
    };
    const Case cases[] = {
        {"skip", [](LocalAdProvider& p) { p.Skip(); }, "finish v skipped"},
        {"fail", [](LocalAdProvider& p) { p.Fail(); }, "finish v failed"},
        {"preset finish", [](LocalAdProvider& p) { p.SetNextOutcome(ShowResult::Finished); p.Update(0.01f); }, "finish v finished"},
        {"preset skip", [](LocalAdProvider& p) { p.SetNextOutcome(ShowResult::Skipped); p.Update(0.01f); }, "finish v skipped"},
        {"preset fail", [](LocalAdProvider& p) { p.SetNextOutcome(ShowResult::Failed); p.Update(0.01f); }, "finish v failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lets the placement become ready again after the previous case's video.
        provider.Update(0.01f);
        ASSERT_TRUE(provider.IsReady("v"));
        provider.Show("v");
        // Drops the calls made up to the start, which leaves just the one that ends the video.
        recorder.calls.clear();
        c.act(provider);
        EXPECT_EQ(recorder.calls, std::vector<std::string>{c.expected});
        EXPECT_FALSE(provider.RunningVideo());
    }
}

TEST_F(LocalAdProviderTest, AnOutcomeSetBeforeTheVideoWaitsForItAndHoldsForOneVideoOnly) {
    provider.readyDelay = 0;
    provider.Initialize("game", true);
    provider.SetNextOutcome(ShowResult::Failed);
    Run(1);  // nothing is showing: the outcome waits
    provider.Show("v");
    provider.Update(0.01f);
    EXPECT_EQ(recorder.calls.back(), "finish v failed");
    provider.Update(0.01f);
    provider.Show("v");
    // One second of a 5 s video: it would be gone by now if the failed outcome still held.
    Run(1);
    EXPECT_TRUE(provider.RunningVideo());  // the next one counts down normally
}

TEST_F(LocalAdProviderTest, ShowingWhatIsNotReadyReportsAnErrorAndStartsNothing) {
    provider.Show("v");
    provider.Initialize("game", true);
    // Initialised but with none of the 2 s delay passed, so the refusal now has a different reason
    // from the first.
    provider.Show("v");
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"error Ads are not initialized yet", "error Placement v is not ready"}));
    EXPECT_FALSE(provider.RunningVideo());
}

TEST_F(LocalAdProviderTest, ABannerShowsAndHides) {
    provider.ShowBanner("banner");
    EXPECT_TRUE(provider.IsBannerShown());
    // With false the banner is hidden but its placement is remembered; true forgets the placement
    // too.
    provider.HideBanner(false);
    EXPECT_FALSE(provider.IsBannerShown());
    EXPECT_EQ(provider.BannerPlacement(), "banner");
    provider.HideBanner(true);
    EXPECT_EQ(provider.BannerPlacement(), "");
}

}  // namespace
