/*
 * Finds a main booster by using its type's number as an index into the registered game's list, and
 * builds a new list in that same order.
 */
#include "boosters/MainBoosterManager.h"

#include "boosters/BoosterFactory.h"
#include "game/GameBase.h"
#include "core/Servarium.h"

namespace Tallgrass::Models::Boosters {

MainBooster& MainBoosterManager::GetMainBoosterOfType(MainBoosterType type) {
    return GetMainBoosterOfType(static_cast<int>(type));
}

MainBooster& MainBoosterManager::GetMainBoosterOfType(int type) {
    // The cast turns a negative number into a huge index, which at() rejects like one past the
    // end.
    return *Servarium::Request<GameBase>()->MainBoosters.at(static_cast<std::size_t>(type));
}

std::vector<std::unique_ptr<MainBooster>> MainBoosterManager::CreateMainBoosters() {
    std::vector<std::unique_ptr<MainBooster>> boosters;
    for (MainBoosterType type : AllMainBoosterTypes) boosters.push_back(BoosterFactory::CreateMainBoosterOfType(type));
    return boosters;
}

}  // namespace Tallgrass::Models::Boosters
