/*
 * Records the step for a later resume, then shows the hand and text with the quicker pulse;
 * leaving hides both, because the step that follows has no hint.
 */
#include "presentation/tutorial/TapMoreState.h"

#include "game/Game.h"
#include "platform/ui/Text.h"
#include "presentation/tutorial/HowToPlayManager.h"

namespace Tallgrass::Presentation::Tutorial {

void TapMoreState::OnEnter() {
    manager.Game().HowToPlayState = Models::HowToPlayState::TapMoreState;
    manager.PulseTapHand(0.25f);
    if (manager.textTap) manager.textTap->text = "Tap More";
    manager.ShowTapHint(true, true);
}

void TapMoreState::OnExit() {
    manager.ShowTapHint(false, false);
    manager.StopTapHand();
}

}  // namespace Tallgrass::Presentation::Tutorial
