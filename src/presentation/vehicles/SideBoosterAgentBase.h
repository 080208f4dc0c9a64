#pragma once

#include <memory>
#include <string>

#include "boosters/StateMachine.h"
#include "platform/scene/Component.h"
#include "presentation/touch/IEndTouchHandler.h"

namespace Tallgrass::Models::Boosters {
class SideBoosterBase;
}

namespace Tallgrass::Presentation::Touch {
class CameraController;
}

namespace Tallgrass::Presentation::Vehicles {

class SparkleIndicator;

// A vehicle that brings a side-booster offer to the farm. While it waits it shows its
// sparkles and its offer button, and a tap on it opens the offer; its trip is a state
// machine that the kinds of vehicle fill in. Between trips its object is inactive.
class SideBoosterAgentBase : public Engine::Component, public Touch::IEndTouchHandler {
public:
    // Set by the spawner manager when it starts.
    std::shared_ptr<Models::Boosters::SideBoosterBase> SideBooster;
    std::string SideBoosterType;
    float Speed = 3;
    float MinWaitTime = 6;
    float MaxWaitTime = 10;
    SparkleIndicator* indicatorParticleSystem = nullptr;
    // The player has the offer open.
    bool IsInteracting = false;

    void OnTouchEnded(Engine::Vector2 screenPos) override;
    virtual void ActivateInteractions();
    virtual void DeactivateInteractions();
    // The trip is over: back to its start, hidden, and the next visit asked for.
    virtual void ResetMission();

    bool IsInteractionActive() const { return isInteractionActive; }
    // The offer's type key.
    const std::string& Type() const;
    Helpers::StateMachine::IState* CurrentState() const { return stateMachine ? stateMachine->CurrentState() : nullptr; }

protected:
    // The set-up when the vehicle is first enabled: the base makes the state machine.
    void Awake() override;
    void Start() override;
    void Update(float deltaTime) override;

    std::unique_ptr<Helpers::StateMachine::StateMachine> stateMachine;
    Helpers::StateMachine::IState* initialState = nullptr;
    bool isInteractionActive = false;

private:
    Touch::CameraController* cameraController = nullptr;
};

}  // namespace Tallgrass::Presentation::Vehicles
