#pragma once

#include "boosters/StateMachine.h"

namespace Tallgrass::Presentation::Tutorial {

class HowToPlayManager;

// What every step of the tutorial shares: the manager it works on. A step only acts
// as it is entered and left; the machine's transitions decide when it ends.
class HowToPlayStep : public Helpers::StateMachine::IState {
public:
    explicit HowToPlayStep(HowToPlayManager& owner) : manager(owner) {}

    void Tick(float /*deltaTime*/) override {}
    void OnEnter() override {}
    void OnExit() override {}

protected:
    HowToPlayManager& manager;
};

}  // namespace Tallgrass::Presentation::Tutorial
