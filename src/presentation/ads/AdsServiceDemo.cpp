/*
 * Connects a rewarded button and simple banner and video calls to the ad service, using fixed
 * placement names.
 */
#include "presentation/ads/AdsServiceDemo.h"

#include "core/Log.h"
#include "presentation/ads/AdsService.h"
#include "presentation/ads/RewardedAdsButton.h"

namespace Tallgrass::Services::Ads {

void AdsServiceDemo::Start() {
    if (rewardedAdButton)
        rewardedAdButton->onAdCompleted.AddListener([] { Log::Info("Ad is completed. Give the reward"); });
}

void AdsServiceDemo::ShowBanner() {
    // Instance is null before a service wakes and after it is destroyed; the call then does
    // nothing.
    if (AdsService* service = AdsService::Instance()) service->ShowBanner("banner");
}

void AdsServiceDemo::HideBanner() {
    if (AdsService* service = AdsService::Instance()) service->HideBanner(false);
}

void AdsServiceDemo::ShowVideo() {
    if (AdsService* service = AdsService::Instance()) service->ShowVideo("video");
}

}  // namespace Tallgrass::Services::Ads
