/*
 * Entering records the step in the game and hooks the booster button. The click unhooks the
 * button, shows the panel and starts listening for a press; that press fades the panel out and
 * sets IsBoosterStateEnded, which the manager's transition to CompletedState waits for.
 */
#include "presentation/tutorial/BoosterPanelState.h"

#include "core/Servarium.h"
#include "game/Game.h"
#include "platform/input/TouchManager.h"
#include "platform/ui/Button.h"
#include "presentation/animations/AnimationsController.h"
#include "presentation/tutorial/HowToPlayManager.h"

namespace Tallgrass::Presentation::Tutorial {

using Animations::AnimationsController;
using AnimationCancelType = AnimationsController::AnimationCancelType;

constexpr float OverlayPopupTime = 0.5f;
constexpr float OverlayFadeOutTime = 0.3f;

void BoosterPanelState::OnEnter() {
    manager.Game().HowToPlayState = Models::HowToPlayState::BoosterState;
    // A buttonAction of 0 means no listener is attached, so entering again while one is attached
    // does not add a second.
    if (manager.boosterPanelButton && !buttonAction)
        buttonAction = manager.boosterPanelButton->onClick.AddListener([this] { OnBoosterButtonClicked(); });
}

// Matters when the step is left between the click and the next press; after that press the
// connection is already gone.
void BoosterPanelState::OnExit() { pointersPressed.Disconnect(); }

void BoosterPanelState::OnBoosterButtonClicked() {
    // The click came with the lift of a touch, so the next press is a new touch.
    if (auto* touches = Servarium::RequestIfRegistered<Engine::TouchManager>())
        pointersPressed = touches->PointersPressed.Subscribe([this](const Engine::PointerList&) { OnPointerPressed(); });
    // One click is enough: with the action gone, further clicks neither pop the panel up again nor
    // renew the subscription.
    RemoveButtonAction();
    if (manager.howToPlayBoosterPanel)
        AnimationsController::Popup(*manager.howToPlayBoosterPanel, AnimationCancelType::DontCancel, OverlayPopupTime, 0);
}

void BoosterPanelState::OnPointerPressed() {
    // Disconnecting here makes the step end once; otherwise another press before the step is left
    // would start the fade again.
    pointersPressed.Disconnect();
    manager.IsBoosterStateEnded = true;
    if (manager.howToPlayBoosterPanel)
        AnimationsController::FadeOut(*manager.howToPlayBoosterPanel, AnimationCancelType::DontCancel, OverlayFadeOutTime, 0);
}

// Clearing the id makes a repeated call do nothing and lets OnEnter attach again.
void BoosterPanelState::RemoveButtonAction() {
    if (manager.boosterPanelButton && buttonAction) manager.boosterPanelButton->onClick.RemoveListener(buttonAction);
    buttonAction = 0;
}

}  // namespace Tallgrass::Presentation::Tutorial
