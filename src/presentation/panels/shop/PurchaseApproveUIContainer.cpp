#include "presentation/panels/shop/PurchaseApproveUIContainer.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "services/localization/L10n.h"

namespace Tallgrass::Presentation::Panels {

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

// A pop-up stops a fade-out still running, which would otherwise hide the panel that
// has just opened again at its end.
void PurchaseApproveUIContainer::OpenPanel() { ShowPanel(AnimationCancelType::CancelIfPlaying); }

void PurchaseApproveUIContainer::ClosePanel() {
    // Once closed, a second close would let go of whichever panel holds the dim layer now.
    if (isOpen) HidePanel();
}

void PurchaseApproveUIContainer::OnAnimationStart(Engine::Transform&, AnimationType type) {
    if (type == AnimationType::Fadeout && canvasGroup) canvasGroup->blocksRaycasts = false;
}

void PurchaseApproveUIContainer::OnAnimationComplete(Engine::Transform&, AnimationType type) {
    if (type == AnimationType::Fadeout && canvasGroup) canvasGroup->blocksRaycasts = true;
}

}  // namespace Tallgrass::Presentation::Panels
