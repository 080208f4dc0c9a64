/*
 * Forwards manual banner and video calls to the ads service, each doing nothing while no service
 * instance exists, and at start ties a log line to the rewarded button's completion event.
 */
#include "presentation/ads/AdsServiceTest.h"

#include "core/Log.h"
#include "presentation/ads/AdsService.h"
#include "presentation/ads/RewardedAdsButton.h"

namespace Tallgrass::Services::Ads {

void AdsServiceTest::Start() {
    if (rewardedAdButton)
        rewardedAdButton->onAdCompleted.AddListener([] { Log::Info("Ad is completed. Give the reward"); });
}

void AdsServiceTest::ShowBanner() {
    if (AdsService* service = AdsService::Instance()) service->ShowBanner("banner");
}

void AdsServiceTest::HideBanner() {
    if (AdsService* service = AdsService::Instance()) service->HideBanner(false);
}

void AdsServiceTest::ShowVideo() {
    if (AdsService* service = AdsService::Instance()) service->ShowVideo("video");
}

}  // namespace Tallgrass::Services::Ads
