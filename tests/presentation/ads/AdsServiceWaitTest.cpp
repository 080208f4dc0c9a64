/*
 * Checks how long the ad service waits for a placement: a video is given up after a threshold, a
 * banner is not. The provider's readyDelay sets when placements become ready, and Frames advances
 * provider and scene together. The service has to run a frame before it is asked for anything,
 * because that is when it initialises the provider and the delay begins.
 */
#include "presentation/ads/AdsService.h"

#include "presentation/ads/AdsFixture.h"

namespace {

using namespace Tallgrass::Services::Ads;

class AdsServiceWaitTest : public Tallgrass::Testing::AdsTest {};

class NoNetwork final : public INetworkReachability {
public:
    bool HasNetwork() const override { return false; }
};

TEST_F(AdsServiceWaitTest, WithVideosSwitchedOffShowVideoDoesNothingAndLogsNothing) {
    // Videos are ready at once, so only the switch can be what keeps this one from showing.
    provider.readyDelay = 0;
    AdsService& service = AddService();
    service.showVideo = false;
    Frames(0.2f);
    service.ShowVideo("video");
    Frames(1);
    EXPECT_FALSE(provider.RunningVideo());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(AdsServiceWaitTest, AVideoReadyWithinTheThresholdIsShownAndOneReadyLaterIsDropped) {
    struct Case {
        float readyAfter;
        bool shown;
    };
    for (const Case c : {Case{3, true}, Case{6, false}}) {
        SCOPED_TRACE(c.readyAfter);
        // Assigning in place clears the last case's video and clock while the registered pointer
        // stays valid.
        provider = LocalAdProvider();
        provider.readyDelay = c.readyAfter;
        AdsService& service = AddService();
        scene.Frame(0);  // it starts and initialises the provider: the delay runs from here
        service.ShowVideo("video");
        // Eight seconds outlast both delays: in the second case the placement is ready at 6 s, yet
        // the late video must not appear.
        Frames(8);
        EXPECT_EQ(provider.RunningVideo().has_value(), c.shown);
        // With no video running the fallback equals the expected name, so this line tests only the
        // case that shows one.
        EXPECT_EQ(provider.RunningVideo() ? provider.RunningVideo()->placementId : "video", "video");
        // The old service must be gone before the next case, or the new one would remove itself as
        // a second instance.
        service.Object().Destroy();
        scene.Frame(0);
    }
}

TEST_F(AdsServiceWaitTest, WithoutANetworkTheVideoIsNotAttempted) {
    NoNetwork offline;
    Tallgrass::Servarium::Register<INetworkReachability>(&offline);
    provider.readyDelay = 0;
    AdsService& service = AddService();
    Frames(0.2f);
    service.ShowVideo("video");
    Frames(1);
    EXPECT_FALSE(provider.RunningVideo());
    EXPECT_TRUE(log.Contains("There is no network device."));
}

TEST_F(AdsServiceWaitTest, ABannerWaitsAsLongAsItTakesThenShowsAtTheTop) {
    provider.readyDelay = 30;
    AdsService& service = AddService();
    scene.Frame(0);
    service.ShowBanner("banner");
    // After 29 s the banner is still waiting, far beyond the 6 s at which a video is dropped; two
    // more seconds pass the 30 s delay.
    Frames(29);
    EXPECT_FALSE(provider.IsBannerShown());
    Frames(2);
    EXPECT_TRUE(provider.IsBannerShown());
    service.HideBanner(false);
    EXPECT_FALSE(provider.IsBannerShown());
}

TEST_F(AdsServiceWaitTest, ASecondServiceRemovesItselfAndTheFirstStays) {
    AdsService& first = AddService("First");
    AddService("Second");
    scene.Frame(0);
    EXPECT_EQ(AdsService::Instance(), &first);
    EXPECT_EQ(scene.Find("Second"), nullptr);
    EXPECT_TRUE(provider.IsInitialized());
}

}  // namespace
