#include "presentation/tutorial/PlantState.h"

#include "presentation/tutorial/HowToPlayManager.h"

namespace Tallgrass::Presentation::Tutorial {

// A new game is at this step already, so it writes nothing.
void PlantState::OnEnter() {
    manager.PulseTapHand(0.5f);
    manager.ShowTapHint(true, false);
}

void PlantState::OnExit() { manager.StopTapHand(); }

}  // namespace Tallgrass::Presentation::Tutorial
