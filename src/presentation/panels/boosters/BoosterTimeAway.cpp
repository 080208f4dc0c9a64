#include "presentation/panels/boosters/BoosterTimeAway.h"

#include <memory>

#include "boosters/MainBooster.h"
#include "boosters/TimedSideBoost.h"
#include "core/Servarium.h"
#include "game/GameBase.h"
#include "game/GameControllerBase.h"

namespace Tallgrass::Presentation::Panels {

BoosterTimeAway::BoosterTimeAway(Timers timers) {
    appPaused = Models::GameControllerBase::AppPaused.Subscribe([timers](bool paused) {
        if (paused) return;
        if (timers == Timers::MainAndSide) CatchUpMainBoosters();
        CatchUpSideBoosters();
    });
}

void BoosterTimeAway::CatchUpMainBoosters() {
    for (const auto& booster : Servarium::Request<Models::GameBase>()->MainBoosters)
        if (!booster->IsPassive()) booster->CalculateRemainingTime();
}

void BoosterTimeAway::CatchUpSideBoosters() {
    // A copy: the time-away step only shortens timers, yet a timer that runs out takes
    // its booster off the game's list.
    const auto running = Servarium::Request<Models::GameBase>()->SideBoosters;
    for (const auto& booster : running)
        if (auto* timed = dynamic_cast<Models::Boosters::TimedSideBoost*>(booster.get())) timed->CalculateRemainingTime();
}

}  // namespace Tallgrass::Presentation::Panels
