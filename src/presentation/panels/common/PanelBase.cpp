/*
 * Runs the shared opening and closing of panels: sound, dim layer, animation, then the open flag.
 * Without a UIController or a container, that step is skipped and the flag still changes.
 */
#include "presentation/panels/common/PanelBase.h"

#include "core/Servarium.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "presentation/animations/AnimationsController.h"
#include "presentation/hud/UIController.h"
#include "services/audio/IAudio.h"

namespace Tallgrass::Presentation::Panels {

using Animations::AnimationsController;

void PanelBase::ShowPanel(AnimationCancelType popupCancel, bool playSound) {
    if (playSound) Services::Audio::PlayIfAvailable(Services::Audio::SoundType::ButtonClick);
    if (auto* ui = Servarium::RequestIfRegistered<Hud::UIController>()) ui->AttachDimPanel(Object());
    if (container) AnimationsController::Popup(*container, popupCancel, PopupTime, 0);
    isOpen = true;
}

void PanelBase::HidePanel() {
    Services::Audio::PlayIfAvailable(Services::Audio::SoundType::ButtonClick);
    if (auto* ui = Servarium::RequestIfRegistered<Hud::UIController>()) ui->DetachDimPanel(Object());
    // Passing the panel's object makes its callbacks hear the fade; the pop-up above passes none.
    if (container) AnimationsController::FadeOut(*container, AnimationCancelType::CancelIfPlaying, FadeOutTime, 0, &Object());
    isOpen = false;
}

void PanelBase::OnAnimationStart(Engine::Transform& senderTransform, Models::Animations::AnimationType /*type*/) {
    // Without a CanvasGroup on the animated object, taps are left as they are.
    if (auto* group = senderTransform.Object().GetComponent<Engine::CanvasGroup>()) group->blocksRaycasts = false;
}

void PanelBase::OnAnimationComplete(Engine::Transform& senderTransform, Models::Animations::AnimationType /*type*/) {
    // The same container is shown again later, so taps must be restored here, or the reopened
    // panel would ignore them.
    if (auto* group = senderTransform.Object().GetComponent<Engine::CanvasGroup>()) group->blocksRaycasts = true;
}

}  // namespace Tallgrass::Presentation::Panels
