#include "presentation/vehicles/SideBoosterTimeAway.h"

#include <memory>

#include "boosters/TimedSideBoost.h"
#include "core/Servarium.h"
#include "game/GameBase.h"
#include "game/GameControllerBase.h"

namespace Tallgrass::Presentation::Vehicles {

SideBoosterTimeAway::SideBoosterTimeAway() {
    appPaused = Models::GameControllerBase::AppPaused.Subscribe([](bool paused) {
        if (!paused) CatchUpSideBoosters();
    });
}

void SideBoosterTimeAway::CatchUpSideBoosters() {
    auto* game = Servarium::RequestIfRegistered<Models::GameBase>();
    if (!game) return;
    // A copy: the time-away step only shortens timers, yet a timer that runs out takes
    // its booster off the game's list.
    const auto running = game->SideBoosters;
    for (const auto& booster : running)
        if (auto* timed = dynamic_cast<Models::Boosters::TimedSideBoost*>(booster.get())) timed->CalculateRemainingTime();
}

}  // namespace Tallgrass::Presentation::Vehicles
