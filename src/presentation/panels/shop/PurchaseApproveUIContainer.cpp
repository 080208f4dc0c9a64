#include "presentation/panels/shop/PurchaseApproveUIContainer.h"

#include "core/Servarium.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "presentation/animations/AnimationsController.h"
#include "presentation/hud/UIController.h"
#include "services/localization/L10n.h"

namespace Tallgrass::Presentation::Panels {

using Animations::AnimationsController;
using Models::Animations::AnimationCancelType;
using Models::Animations::AnimationType;

void PurchaseApproveUIContainer::Setup(const std::string& productName, std::function<void()> useAction) {
    if (questionText) questionText->text = Services::Localization::L10n::t()["useProductQuestion"] + productName;
    if (useButton) {
        useButton->onClick.RemoveAllListeners();
        useButton->onClick.AddListener([this, action = std::move(useAction)] {
            if (action) action();
            ClosePanel();
        });
    }
    OpenPanel();
}

void PurchaseApproveUIContainer::OpenPanel() {
    // A pop-up stops a fade-out still running, which would otherwise hide the panel
    // that has just opened again at its end.
    AnimationsController::Popup(Object(), AnimationCancelType::CancelIfPlaying, PopupTime, 0);
    isOpen = true;
    if (auto* ui = Servarium::RequestIfRegistered<Hud::UIController>()) ui->AttachDimPanel(Object());
}

void PurchaseApproveUIContainer::ClosePanel() {
    // Once closed, a second close would let go of whichever panel holds the dim layer now.
    if (!isOpen) return;
    isOpen = false;
    AnimationsController::FadeOut(Object(), AnimationCancelType::DontCancel, FadeOutTime, 0);
    if (auto* ui = Servarium::RequestIfRegistered<Hud::UIController>()) ui->DetachDimPanel(Object());
}

void PurchaseApproveUIContainer::OnAnimationStart(Engine::Transform&, AnimationType type) {
    if (type == AnimationType::Fadeout && canvasGroup) canvasGroup->blocksRaycasts = false;
}

void PurchaseApproveUIContainer::OnAnimationComplete(Engine::Transform&, AnimationType type) {
    if (type == AnimationType::Fadeout && canvasGroup) canvasGroup->blocksRaycasts = true;
}

}  // namespace Tallgrass::Presentation::Panels
