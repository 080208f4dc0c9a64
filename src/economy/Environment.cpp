/*
 * Opens an area and charges its price.
 */
#include "economy/Environment.h"

#include "game/GameBase.h"
#include "core/Servarium.h"

namespace Tallgrass::Models {

Environment::Environment(EnvironmentCtorParams params)
    : name(std::move(params.Name)),
      cost(params.Cost),
      requiredLevels(params.RequiredLevels),
      generatorBases(std::move(params.GeneratorBases)),
      isUnlocked(params.IsUnlocked) {}

void Environment::Unlock() {
    // Set before the event, because the generators listening to it skip their planting check while
    // the area is locked.
    isUnlocked = true;
    Servarium::Request<GameBase>()->DecreaseMainCurrency(*this);
    Unlocked.Raise(*this);
}

}  // namespace Tallgrass::Models
