/*
 * Looks for a running booster before building one, so using the result extends the running boost
 * instead of starting a second of the same type.
 */
#include "boosters/SideBoosterManager.h"

#include "boosters/SideBoosterFactory.h"
#include "game/GameBase.h"
#include "core/Servarium.h"

namespace Tallgrass::Models::Boosters {

std::shared_ptr<SideBoosterBase> SideBoosterManager::GetSideBoosterOfType(const std::string& type) {
    auto& dict = Servarium::Request<GameBase>()->SideBoosterDict;
    if (auto it = dict.find(type); it != dict.end()) return it->second->shared_from_this();
    return SideBoosterFactory::CreateSideBooster(type);
}

}  // namespace Tallgrass::Models::Boosters
