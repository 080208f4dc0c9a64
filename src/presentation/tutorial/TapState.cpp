/*
 * Saves the step, then shows the pulsing hand with its word.
 */
#include "presentation/tutorial/TapState.h"

#include "game/Game.h"
#include "platform/ui/Text.h"
#include "presentation/tutorial/HowToPlayManager.h"

namespace Tallgrass::Presentation::Tutorial {

void TapState::OnEnter() {
    manager.Game().HowToPlayState = Models::HowToPlayState::TapState;
    manager.PulseTapHand(0.4f);
    if (manager.textTap) manager.textTap->text = "Tap";
    manager.ShowTapHint(true, true);
}

// Hand and text stay shown, as the next step uses both again.
void TapState::OnExit() { manager.StopTapHand(); }

}  // namespace Tallgrass::Presentation::Tutorial
