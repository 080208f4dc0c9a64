/*
 * Runs two countdowns for each offered type, one until its button shows and one until it goes
 * again. Start adds a record to both lists but starts the first countdown only; Update then lets
 * the end of one start the other, so a type cycles between hidden and shown. The UI controller is
 * looked up at each use, and the countdowns go on without it.
 */
#include "presentation/vehicles/NonAgentSideBoosterSpawner.h"

#include "boosters/SideBoosterManager.h"
#include "core/Log.h"
#include "core/Servarium.h"
#include "game/GameBase.h"
#include "presentation/vehicles/SideBoosterUIController.h"

namespace Tallgrass::Controllers {

using Presentation::Vehicles::SideBoosterUIController;

void NonAgentSideBoosterSpawner::Awake() {
    Servarium::Register<NonAgentSideBoosterSpawner>(this);
    registered = true;
}

void NonAgentSideBoosterSpawner::OnDestroy() {
    // Only what Awake registered is taken back, and clearing the flag makes a repeated call do
    // nothing.
    if (registered) Servarium::Unregister<NonAgentSideBoosterSpawner>(this);
    registered = false;
}

void NonAgentSideBoosterSpawner::Start() {
    // A scene opened without a game has nothing to offer.
    if (!Servarium::RequestIfRegistered<Models::GameBase>()) return;
    for (std::size_t i = 0; i < sideBoosterTypes.size(); ++i) {
        const std::string& type = sideBoosterTypes[i];
        // Asked for once so that a key the factory does not know is reported now.
        Models::Boosters::SideBoosterManager::GetSideBoosterOfType(type);
        const auto index = static_cast<std::int32_t>(i);
        // A type that is already listed is logged and skipped, so its first record keeps its
        // countdown.
        if (!timerDataListForSpawn.Add(type, index) || !timerDataListForDespawn.Add(type, index)) {
            Log::Error("NonAgentSideBoosterSpawner::Start(): " + type + " is offered once only");
            continue;
        }
        ResetSpawnTime(type, FirstSpawnMin, FirstSpawnMax);
    }
}

void NonAgentSideBoosterSpawner::Update(float deltaTime) {
    timerDataListForSpawn.Pass(deltaTime, [this](const Models::SideBoosterTimerData& record) {
        if (auto* ui = Servarium::RequestIfRegistered<SideBoosterUIController>()) ui->ShowButton(record.SideBoosterType);
        // Started even when no controller was there to show the button; otherwise the type would
        // not come up again, since the end of this wait is what restarts its spawn countdown.
        ResetWaitingTime2Despawn(record.Index, record.SideBoosterType, DespawnMin, DespawnMax);
    });
    timerDataListForDespawn.Pass(deltaTime, [this](const Models::SideBoosterTimerData& record) {
        ResetSideBoosterState(record.SideBoosterType);
    });
}

void NonAgentSideBoosterSpawner::ResetSideBoosterState(const std::string& type) {
    ResetSpawnTime(type, NextSpawnMin, NextSpawnMax);
    if (auto* ui = Servarium::RequestIfRegistered<SideBoosterUIController>()) ui->HideButton(type);
}

void NonAgentSideBoosterSpawner::SetInteractingSideBooster(const std::string& type) {
    // The record is kept, not removed, so a later spawn can restart it; an unknown type is ignored
    // without a log.
    if (Models::SideBoosterTimerData* record = timerDataListForDespawn.Find(type)) record->IsActive = false;
}

void NonAgentSideBoosterSpawner::ResetSpawnTime(const std::string& type, float minTime, float maxTime) {
    if (!timerDataListForSpawn.Restart(type, minTime, maxTime))
        Log::Error("NonAgentSideBoosterSpawner::ResetSpawnTime:: does not contain " + type + "???");
}

void NonAgentSideBoosterSpawner::ResetWaitingTime2Despawn(std::int32_t index, const std::string& type, float minTime,
                                                          float maxTime) {
    if (!timerDataListForDespawn.RestartAt(static_cast<std::size_t>(index), type, minTime, maxTime))
        Log::Error("NonAgentSideBoosterSpawner::ResetWaitingTime2Despawn:: does not contain " + type + "???");
}

}  // namespace Tallgrass::Controllers
