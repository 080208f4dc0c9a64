/*
 * Marks the tutorial completed in the game, which HowToPlayManager::Start checks before building
 * anything, then has the manager remove it.
 */
#include "presentation/tutorial/CompletedState.h"

#include "game/Game.h"
#include "presentation/tutorial/HowToPlayManager.h"

namespace Tallgrass::Presentation::Tutorial {

void CompletedState::OnEnter() {
    manager.Game().HowToPlayState = Models::HowToPlayState::CompletedState;
    manager.RemoveTutorial();
}

}  // namespace Tallgrass::Presentation::Tutorial
