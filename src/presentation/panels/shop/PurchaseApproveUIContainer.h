#pragma once

#include <functional>
#include <string>

#include "presentation/panels/common/PanelBase.h"

namespace Tallgrass::Engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Panels {

// The shop's confirmation: "Would you like to use" a product, with the button that uses
// it. It takes the dim layer, so it stands over the shop and the back key closes it.
// The panel's own object is the part that pops up and fades out.
class PurchaseApproveUIContainer final : public PanelBase {
public:
    Engine::Button* useButton = nullptr;
    Engine::CanvasGroup* canvasGroup = nullptr;
    Engine::Text* questionText = nullptr;

    // Asks about `productName`; the use button runs `useAction`, then closes.
    void Setup(const std::string& productName, std::function<void()> useAction);
    void OpenPanel() override;
    void ClosePanel() override;

    // Only a fade-out keeps the panel from taking taps.
    void OnAnimationStart(Engine::Transform& senderTransform, Models::Animations::AnimationType type) override;
    void OnAnimationComplete(Engine::Transform& senderTransform, Models::Animations::AnimationType type) override;

protected:
    void Awake() override { container = &Object(); }
};

}  // namespace Tallgrass::Presentation::Panels
