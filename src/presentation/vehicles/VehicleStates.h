#pragma once

#include "boosters/StateMachine.h"

namespace Tallgrass::Presentation::Vehicles {

class SideBoosterAgent;

// Driving along the path.
class MoveState final : public Helpers::StateMachine::IState {
public:
    explicit MoveState(SideBoosterAgent& vehicle) : agent(vehicle) {}
    void Tick(float deltaTime) override;
    void OnEnter() override {}
    void OnExit() override {}

private:
    SideBoosterAgent& agent;
};

// Stopped at the waiting spot with the offer shown; the wait stands still while the
// player has the offer open.
class WaitForInteractionState final : public Helpers::StateMachine::IState {
public:
    explicit WaitForInteractionState(SideBoosterAgent& vehicle) : agent(vehicle) {}
    void Tick(float deltaTime) override;
    void OnEnter() override;
    void OnExit() override {}

    float WaitingTime() const { return waitingTime; }

private:
    SideBoosterAgent& agent;
    float waitingTime = 0;
};

// The path's end: the trip is reset at once, which switches back to driving.
class EndState final : public Helpers::StateMachine::IState {
public:
    explicit EndState(SideBoosterAgent& vehicle) : agent(vehicle) {}
    void Tick(float /*deltaTime*/) override {}
    void OnEnter() override;
    void OnExit() override {}

private:
    SideBoosterAgent& agent;
};

}  // namespace Tallgrass::Presentation::Vehicles
