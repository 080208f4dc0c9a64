/*
 * Looks up the registered game on first need and caches the pointer, so a game registered later
 * goes unnoticed.
 */
#include "boosters/BoosterBase.h"

#include "game/GameBase.h"
#include "core/Servarium.h"

namespace Tallgrass::Models::Boosters {

Models::GameBase& BoosterBase::GetGameBase() const {
    if (!gameBase) gameBase = Servarium::Request<Models::GameBase>();
    return *gameBase;
}

}  // namespace Tallgrass::Models::Boosters
