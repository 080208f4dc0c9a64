#pragma once

#include <memory>

#include "core/Event.h"
#include "platform/math/Vector3.h"
#include "presentation/panels/bonus/BonusOffering.h"
#include "presentation/panels/common/PanelBase.h"

namespace Tallgrass::Engine {
class Button;
class SceneObject;
class Text;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Services::Ads {
class RewardedAdsButton;
}

namespace Tallgrass::Presentation::Panels {

// The bonus panel: the level-up bonus after every level-up and the while-away bonus on
// return, with a plain collect button that fades in a second after the panel (so a
// tap meant for the farm does not take it) and a collect-three-times button that asks
// for a video first. Every payment flies up as a "+" amount.
class BonusUIController final : public PanelBase {
public:
    static constexpr float CollectFadeDelay = 1;
    static constexpr float CollectFadeTime = 0.5f;
    static constexpr Engine::Vector3 CollectedTextFrom{55, 585, 0};
    static constexpr Engine::Vector3 CollectedTextTo{55, 860, 0};

    Engine::SceneObject* BonusPanelContainer = nullptr;
    Services::Ads::RewardedAdsButton* collectMultipliedButton = nullptr;
    Engine::Button* collectButton = nullptr;
    Engine::Text* bonusInfoText = nullptr;
    Engine::Text* bonusAmountText = nullptr;
    Engine::Text* bonusCollectedAmountText = nullptr;
    Engine::Text* bonusTitleText = nullptr;

    void OpenPanel() override;
    // The plain collect: pays the bonus on offer and closes.
    void ClosePanel() override;
    // After a completed video: three times the amount.
    void CollectX3();

    const BonusOffering& Offering() const { return *offering; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Offer(const BonusOffering::Offer& offer);
    void ShowCollectedAmount(double amount);

    std::unique_ptr<BonusOffering> offering;
    bool tripled = false;
    ScopedConnection offered;
    ScopedConnection collected;
};

}  // namespace Tallgrass::Presentation::Panels
