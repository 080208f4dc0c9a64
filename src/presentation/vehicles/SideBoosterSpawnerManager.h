#pragma once

#include <map>
#include <string>
#include <vector>

#include "boosters/SideBoosterTimers.h"
#include "core/IService.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Presentation::Vehicles {

class SideBoosterAgentBase;

// Sends the vehicles on their visits: each vehicle's first trip starts 5 to 10 s after
// the scene starts, and the next one 10 to 20 s after its trip has ended. Nothing of
// it is saved.
class SideBoosterSpawnerManager final : public Engine::Component, public IService {
public:
    static constexpr float FirstSpawnMin = 5;
    static constexpr float FirstSpawnMax = 10;
    static constexpr float NextSpawnMin = 10;
    static constexpr float NextSpawnMax = 20;

    // The vehicles; a scene setting.
    std::vector<SideBoosterAgentBase*> sideBoosterAgents;

    // Restarts the type's countdown to its vehicle's next visit.
    void ResetSpawnTime(const std::string& type, float minTime, float maxTime);
    const std::map<std::string, SideBoosterAgentBase*>& Type2AgentDict() const { return type2AgentDict; }
    SideBoosterAgentBase* AgentOf(const std::string& type) const;

protected:
    void Awake() override;
    void Start() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    std::map<std::string, SideBoosterAgentBase*> type2AgentDict;
    Models::Boosters::SideBoosterTimers timerDataListForSpawn;
    bool registered = false;
};

}  // namespace Tallgrass::Presentation::Vehicles
