#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "presentation/animations/IAnimationOnComplete.h"
#include "presentation/animations/IAnimationOnStart.h"
#include "presentation/hud/IUIPanel.h"

namespace Tallgrass::Engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Panels {

// The shop's confirmation: "Would you like to use" a product, with the button that uses
// it. It takes the dim layer, so it stands over the shop and the back key closes it.
class PurchaseApproveUIContainer final : public Engine::Component,
                                         public Hud::IUIPanel,
                                         public Models::Animations::IAnimationOnStart,
                                         public Models::Animations::IAnimationOnComplete {
public:
    static constexpr float PopupTime = 0.5f;
    static constexpr float FadeOutTime = 0.3f;

    Engine::Button* useButton = nullptr;
    Engine::CanvasGroup* canvasGroup = nullptr;
    Engine::Text* questionText = nullptr;

    // Asks about `productName`; the use button runs `useAction`, then closes.
    void Setup(const std::string& productName, std::function<void()> useAction);
    void OpenPanel() override;
    void ClosePanel() override;
    bool IsOpen() const { return isOpen; }

    void OnAnimationStart(Engine::Transform& senderTransform, Models::Animations::AnimationType type) override;
    void OnAnimationComplete(Engine::Transform& senderTransform, Models::Animations::AnimationType type) override;

private:
    bool isOpen = false;
};

}  // namespace Tallgrass::Presentation::Panels
