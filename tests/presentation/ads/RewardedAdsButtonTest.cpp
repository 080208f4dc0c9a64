/*
 * Follows a rewarded-ad button from waiting for its placement to the end of the video, and checks
 * rewards, failures and analytics. Each button listens to the shared provider through its
 * placement id. A click shows the video and disables the button, and the outcome then decides
 * which callbacks run. Tests steer that outcome through the provider and read the reported events
 * from a recording service.
 */
#include "presentation/ads/RewardedAdsButton.h"

#include <deque>
#include <vector>

#include "platform/ui/Button.h"
#include "presentation/ads/AdsFixture.h"
#include "services/analytics/Analytics.h"

namespace {

using namespace Tallgrass::Services::Ads;
using namespace Tallgrass::Helpers::Analytics;
using Tallgrass::Engine::Button;

// Keeps each ad event as one line of action, type, network and placement, so a test can compare
// content and order at once. Other events are ignored.
class RecordingService final : public IAnalyticsService {
public:
    void Initialize() override {}
    void ProgressionEvent(TGProgressionStatus, const std::string&, const std::string&, int) override {}
    void AdEvent(TGAdAction action, TGAdType type, const std::string& network, const std::string& placement) override {
        ads.push_back(std::string(Name(action)) + " " + std::string(Name(type)) + " " + network + " " + placement);
    }
    void DesignEvent(const std::string&) override {}
    void DesignEvent(const std::string&, float) override {}
    void StartTimer(const std::string&) override {}
    void StopTimer(const std::string&) override {}
    void PauseTimer(const std::string&) override {}
    void ResumeTimer(const std::string&) override {}
    std::vector<std::string> ads;
};

class RewardedAdsButtonTest : public Tallgrass::Testing::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        analytics.analyticsOn = true;
        analytics.Start();
        // Placements take one second to become ready, long enough to see a button before and
        // after.
        provider.readyDelay = 1;
        AddService();
    }
    struct Offer {
        Button* button;
        RewardedAdsButton* ads;
        int rewards = 0;
        int failures = 0;
    };
    // The callbacks hold a reference to the offer, so it must not move when more are added. A
    // deque keeps its elements in place when it grows at the end; a vector would not.
    Offer& AddButton(const std::string& placement) {
        auto& object = scene.CreateObject("Offer" + std::to_string(offers.size()));
        Offer& offer = offers.emplace_back();
        offer.button = &object.AddComponent<Button>();
        offer.ads = &object.AddComponent<RewardedAdsButton>();
        offer.ads->placementId = placement;
        offer.ads->onAdCompleted.AddListener([&offer] { ++offer.rewards; });
        offer.ads->onAdFailed.AddListener([&offer] { ++offer.failures; });
        return offer;
    }

    RecordingService events;
    // Declared after the recording service, whose address it takes.
    Analytics analytics{&events};
    std::deque<Offer> offers;
};

TEST_F(RewardedAdsButtonTest, AButtonIsInteractableOnceItsPlacementIsReadyAndAFinishedVideoPaysTheReward) {
    Offer& offer = AddButton("reload");
    // A frame of no length starts the components without using up any of the provider's delay.
    scene.Frame(0);
    EXPECT_FALSE(offer.button->Interactable());
    Frames(1.1f);
    ASSERT_TRUE(offer.button->Interactable());

    // Invoking the event directly needs no canvas or pointer, and it also bypasses the check
    // whether the button is interactable.
    offer.button->onClick.Invoke();
    EXPECT_FALSE(offer.button->Interactable());
    // Set once the video is running; the next provider update, a single step of 0.1 s, ends it
    // with this outcome.
    provider.SetNextOutcome(ShowResult::Finished);
    Frames(0.1f);
    EXPECT_EQ(offer.rewards, 1);
    EXPECT_EQ(events.ads, (std::vector<std::string>{"Show RewardedVideo Tallgrass Local Ads reload",
                                                    "RewardReceived RewardedVideo Tallgrass Local Ads reload"}));
}

TEST_F(RewardedAdsButtonTest, ASkippedVideoGrantsNothingAndTheButtonWaitsForThePlacementAgain) {
    Offer& offer = AddButton("reload");
    Frames(1.1f);
    offer.button->onClick.Invoke();
    Frames(1);
    ASSERT_TRUE(provider.RunningVideo());
    provider.Skip();
    // Skipping is neither a success nor a failure: no callback of either kind runs.
    EXPECT_EQ(offer.rewards, 0);
    EXPECT_EQ(offer.failures, 0);
    EXPECT_FALSE(offer.button->Interactable());
    // The one-second delay starts again when the video ends: 0.8 s is too short, and 0.3 s more
    // makes 1.1 s.
    Frames(0.8f);
    EXPECT_FALSE(offer.button->Interactable());
    Frames(0.3f);
    EXPECT_TRUE(offer.button->Interactable());
    EXPECT_EQ(events.ads.size(), 1u);  // the show only
}

TEST_F(RewardedAdsButtonTest, AFailedVideoLogsRunsTheFailureCallbacksAndGrantsNothing) {
    Offer& offer = AddButton("reload");
    Frames(1.1f);
    offer.button->onClick.Invoke();
    provider.SetNextOutcome(ShowResult::Failed);
    Frames(0.1f);
    EXPECT_EQ(offer.rewards, 0);
    EXPECT_EQ(offer.failures, 1);
    EXPECT_TRUE(log.Contains("The ad did not finish due to an error."));
    // Only the last event is compared, because the start of the video was reported before it.
    EXPECT_EQ(events.ads.back(), "FailedShow RewardedVideo Tallgrass Local Ads reload");
}

TEST_F(RewardedAdsButtonTest, ButtonsSharingAPlacementAllReactAndOthersIgnoreIt) {
    Offer& first = AddButton("reload");
    Offer& second = AddButton("reload");
    Offer& other = AddButton("bonus");
    Frames(1.1f);
    first.button->onClick.Invoke();
    provider.SetNextOutcome(ShowResult::Finished);
    Frames(0.1f);
    EXPECT_EQ(first.rewards, 1);
    // Its button was never clicked. The reward goes to every button with the placement that
    // finished, not just to the one that started the video.
    EXPECT_EQ(second.rewards, 1);
    EXPECT_EQ(other.rewards, 0);
    // The video used up "reload" alone, so the button for "bonus" stays ready.
    EXPECT_TRUE(other.button->Interactable());
}

}  // namespace
