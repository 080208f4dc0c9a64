#include "presentation/vehicles/VehicleStates.h"

#include "core/Random.h"
#include "presentation/vehicles/SideBoosterAgent.h"

namespace Tallgrass::Presentation::Vehicles {

void MoveState::Tick(float deltaTime) {
    agent.DistanceTravelled += agent.Speed * deltaTime;
    agent.FollowPath();
}

void WaitForInteractionState::OnEnter() {
    // How long a vehicle waits is part of the game's rules: the game's random source.
    waitingTime = RandomRange(agent.MinWaitTime, agent.MaxWaitTime);
    agent.ActivateInteractions();
}

void WaitForInteractionState::Tick(float deltaTime) {
    if (agent.IsInteracting) return;
    waitingTime -= deltaTime;
    if (waitingTime <= 0) agent.DeactivateInteractions();
}

void EndState::OnEnter() { agent.ResetMission(); }

}  // namespace Tallgrass::Presentation::Vehicles
