#pragma once

#include "platform/scene/Component.h"

namespace Tallgrass::Services::Ads {

class RewardedAdsButton;

// Tries the ad service by hand in the gallery: a banner, a plain video and a
// rewarded button whose reward is a log line.
class AdsServiceDemo : public Engine::Component {
public:
    RewardedAdsButton* rewardedAdButton = nullptr;

    void ShowBanner();
    void HideBanner();
    void ShowVideo();

protected:
    void Start() override;
};

}  // namespace Tallgrass::Services::Ads
