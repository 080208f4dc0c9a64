#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/ClickEvent.h"
#include "services/ads/IAdListener.h"
#include "services/analytics/TGEnums.h"

namespace Tallgrass::Engine {
class Button;
}

namespace Tallgrass::Services::Ads {

class IAdProvider;

// A button that offers a reward for watching its placement's video. It is
// interactable while the placement is ready and no video of its own is on screen;
// its owner binds the reward to `onAdCompleted`. Every button hears every result and
// keeps those of its own placement, so buttons sharing one all react.
class RewardedAdsButton : public Engine::Component, public IAdListener {
public:
    // The button it drives; the button on its own object when left unset.
    Engine::Button* button = nullptr;
    std::string placementId = "rewardedVideo";
    Engine::ClickEvent onAdCompleted;
    Engine::ClickEvent onAdFailed;

    void ShowRewardedVideo();

    void OnAdsReady(const std::string& placement) override;
    void OnAdsDidError(const std::string& message) override;
    void OnAdsDidStart(const std::string&) override {}
    void OnAdsDidFinish(const std::string& placement, ShowResult showResult) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Report(Helpers::Analytics::TGAdAction action) const;

    IAdProvider* provider = nullptr;
    Engine::ClickEvent::ListenerId clickListener = 0;
};

}  // namespace Tallgrass::Services::Ads
