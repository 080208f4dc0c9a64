#include "presentation/tutorial/UpgradeState.h"

#include "game/Game.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "presentation/animations/AnimationsController.h"
#include "presentation/tutorial/HowToPlayManager.h"

namespace Tallgrass::Presentation::Tutorial {

using Animations::AnimationsController;

void UpgradeState::OnEnter() {
    if (Engine::RectTransform* hand = manager.imageUpgradeHand) {
        AnimationsController::PingPongMoveUI(*hand, hand->anchoredPosition * 1.5f, 0.5f,
                                             AnimationsController::AnimationCancelType::DontCancel);
    }
    manager.Game().HowToPlayState = Models::HowToPlayState::UpgradeState;
    if (manager.imageUpgradeHand) manager.imageUpgradeHand->Object().SetActive(true);
}

// The bob stops with the hint: a hidden tween would keep the window from resting for as
// long as the next step waits.
void UpgradeState::OnExit() {
    if (Engine::RectTransform* hand = manager.imageUpgradeHand) {
        AnimationsController::CancelAnimation(*hand);
        hand->Object().SetActive(false);
    }
}

}  // namespace Tallgrass::Presentation::Tutorial
