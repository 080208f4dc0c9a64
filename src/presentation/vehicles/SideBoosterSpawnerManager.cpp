/*
 * Keeps a countdown for each vehicle type and wakes the vehicle when its time is up. Start ties
 * each agent to its booster and starts its first countdown, and Update passes the time. A later
 * countdown starts only when ResetSpawnTime is called, which the agent does at the end of its
 * trip.
 */
#include "presentation/vehicles/SideBoosterSpawnerManager.h"

#include "boosters/SideBoosterManager.h"
#include "core/Log.h"
#include "core/Servarium.h"
#include "game/GameBase.h"
#include "platform/scene/SceneObject.h"
#include "presentation/vehicles/SideBoosterAgentBase.h"

namespace Tallgrass::Presentation::Vehicles {

void SideBoosterSpawnerManager::Awake() {
    Servarium::Register<SideBoosterSpawnerManager>(this);
    registered = true;
}

void SideBoosterSpawnerManager::OnDestroy() {
    if (registered) Servarium::Unregister<SideBoosterSpawnerManager>(this);
    registered = false;
}

void SideBoosterSpawnerManager::Start() {
    // A scene opened without a game has nothing to offer.
    if (!Servarium::RequestIfRegistered<Models::GameBase>()) return;
    for (std::size_t i = 0; i < sideBoosterAgents.size(); ++i) {
        SideBoosterAgentBase* agent = sideBoosterAgents[i];
        const std::string type = agent->SideBoosterType;
        // Types are unique here: the first vehicle of a type keeps it, and a second gets no
        // booster, no dictionary entry and no countdown.
        if (!timerDataListForSpawn.Add(type, static_cast<std::int32_t>(i))) {
            Log::Error("SideBoosterSpawnerManager::Start(): a second vehicle for " + type + " is left out");
            continue;
        }
        agent->SideBooster = Models::Boosters::SideBoosterManager::GetSideBoosterOfType(type);
        type2AgentDict[type] = agent;
        // Comes after Add, since Restart fails for a type that has no record.
        ResetSpawnTime(type, FirstSpawnMin, FirstSpawnMax);
    }
}

void SideBoosterSpawnerManager::Update(float deltaTime) {
    timerDataListForSpawn.Pass(deltaTime, [this](const Models::SideBoosterTimerData& record) {
        if (SideBoosterAgentBase* agent = AgentOf(record.SideBoosterType)) agent->Object().SetActive(true);
    });
}

void SideBoosterSpawnerManager::ResetSpawnTime(const std::string& type, float minTime, float maxTime) {
    if (!timerDataListForSpawn.Restart(type, minTime, maxTime))
        Log::Error("NonAgentSideBoosterSpawner::ResetSpawnTime:: does not contain " + type + "???");
}

// Null for an unknown type, which is how the UI controller tells an offer without a vehicle from
// one with it.
SideBoosterAgentBase* SideBoosterSpawnerManager::AgentOf(const std::string& type) const {
    const auto found = type2AgentDict.find(type);
    return found == type2AgentDict.end() ? nullptr : found->second;
}

}  // namespace Tallgrass::Presentation::Vehicles
