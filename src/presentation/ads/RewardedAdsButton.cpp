/*
 * Links one ad placement to a button. Start finds the provider and the button and subscribes to
 * both; a click disables the button and asks for the video, and the provider's callbacks enable it
 * again or turn the result into an event and an analytics entry. OnDestroy undoes both
 * subscriptions, since each holds this object's address.
 */
#include "presentation/ads/RewardedAdsButton.h"

#include "core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "presentation/ads/AdsService.h"
#include "services/ads/IAdProvider.h"
#include "services/ads/LocalAdProvider.h"
#include "services/analytics/Analytics.h"

namespace Tallgrass::Services::Ads {

using Helpers::Analytics::Analytics;
using Helpers::Analytics::TGAdAction;
using Helpers::Analytics::TGAdType;

void RewardedAdsButton::Start() {
    if (!button) button = Object().GetComponent<Engine::Button>();
    provider = RegisteredAdProvider();
    if (button) {
        // Covers a placement that was ready before this listener was added; later readiness
        // arrives through OnAdsReady.
        button->SetInteractable(provider && provider->IsReady(placementId));
        clickListener = button->onClick.AddListener([this] { ShowRewardedVideo(); });
    }
    if (provider) provider->AddListener(this);
}

void RewardedAdsButton::OnDestroy() {
    if (provider) provider->RemoveListener(this);
    // Id 0 means no click listener was added.
    if (button && clickListener) button->onClick.RemoveListener(clickListener);
}

void RewardedAdsButton::ShowRewardedVideo() {
    // Disabled before Show, so a ready callback raised from inside that call is not overwritten.
    if (button) button->SetInteractable(false);
    if (provider) provider->Show(placementId);
    // Counts the request, not its outcome, which OnAdsDidFinish reports.
    Report(TGAdAction::Show);
}

void RewardedAdsButton::OnAdsReady(const std::string& placement) {
    if (placement == placementId && button) button->SetInteractable(true);
}

void RewardedAdsButton::OnAdsDidError(const std::string& message) { Log::Error(message); }

void RewardedAdsButton::OnAdsDidFinish(const std::string& placement, ShowResult showResult) {
    if (placement != placementId) return;
    switch (showResult) {
        case ShowResult::Finished:
            onAdCompleted.Invoke();
            Report(TGAdAction::RewardReceived);
            break;
        case ShowResult::Failed:
            Log::Error("The ad did not finish due to an error.");
            onAdFailed.Invoke();
            Report(TGAdAction::FailedShow);
            break;
        case ShowResult::Skipped:
            break;  // no reward
    }
}

void RewardedAdsButton::Report(TGAdAction action) const {
    if (Analytics* analytics = Analytics::Instance())
        analytics->LogAd(action, TGAdType::RewardedVideo, LocalAdProvider::NetworkName,
                         placementId);
}

}  // namespace Tallgrass::Services::Ads
