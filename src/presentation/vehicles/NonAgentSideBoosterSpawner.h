#pragma once

#include <string>
#include <vector>

#include "boosters/SideBoosterTimers.h"
#include "core/IService.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Controllers {

// Offers the side boosters that come without a vehicle: a button shows 5 to 20 s after
// the scene starts, goes again after 10 to 20 s if the player leaves it, and the next
// one comes 10 to 20 s after that, or after the player closed the offer.
class NonAgentSideBoosterSpawner final : public Engine::Component, public IService {
public:
    static constexpr float FirstSpawnMin = 5;
    static constexpr float FirstSpawnMax = 20;
    static constexpr float NextSpawnMin = 10;
    static constexpr float NextSpawnMax = 20;
    static constexpr float DespawnMin = 10;
    static constexpr float DespawnMax = 20;

    // The type keys it offers; a scene setting.
    std::vector<std::string> sideBoosterTypes;

    // Ends the type's offer: its button goes and the wait for the next one starts.
    void ResetSideBoosterState(const std::string& type);
    // The player has opened the type's offer: its button stays as long as it is open.
    void SetInteractingSideBooster(const std::string& type);

protected:
    void Awake() override;
    void Start() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    void ResetSpawnTime(const std::string& type, float minTime, float maxTime);
    void ResetWaitingTime2Despawn(std::int32_t index, const std::string& type, float minTime, float maxTime);

    Models::Boosters::SideBoosterTimers timerDataListForSpawn;
    Models::Boosters::SideBoosterTimers timerDataListForDespawn;
    bool registered = false;
};

}  // namespace Tallgrass::Controllers
