/*
 * Entering only saves the step, so that a resumed tutorial waits here again and shows no hint.
 */
#include "presentation/tutorial/WaitUpgradableState.h"

#include "game/Game.h"
#include "presentation/tutorial/HowToPlayManager.h"

namespace Tallgrass::Presentation::Tutorial {

void WaitUpgradableState::OnEnter() { manager.Game().HowToPlayState = Models::HowToPlayState::WaitUpgradableState; }

}  // namespace Tallgrass::Presentation::Tutorial
