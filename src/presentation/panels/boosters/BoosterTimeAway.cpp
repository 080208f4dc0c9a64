/*
 * Listens for pause changes and, on the return only, has each booster that is not passive
 * recalculate its remaining time; the connection is a member, so listening ends with the object.
 */
#include "presentation/panels/boosters/BoosterTimeAway.h"

#include <memory>

#include "boosters/MainBooster.h"
#include "core/Servarium.h"
#include "game/GameBase.h"
#include "game/GameControllerBase.h"

namespace Tallgrass::Presentation::Panels {

BoosterTimeAway::BoosterTimeAway() {
    appPaused = Models::GameControllerBase::AppPaused.Subscribe([](bool paused) {
        if (paused) return;
        CatchUpMainBoosters();
    });
}

void BoosterTimeAway::CatchUpMainBoosters() {
    for (const auto& booster : Servarium::Request<Models::GameBase>()->MainBoosters)
        if (!booster->IsPassive()) booster->CalculateRemainingTime();
}

}  // namespace Tallgrass::Presentation::Panels
