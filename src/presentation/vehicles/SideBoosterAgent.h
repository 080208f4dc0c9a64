#pragma once

#include <memory>

#include "platform/physics/TriggerVolume.h"
#include "presentation/vehicles/SideBoosterAgentBase.h"

namespace Tallgrass::Engine {
class BezierPath;
}

namespace Tallgrass::Presentation::Vehicles {

class EndState;
class MoveState;
class WaitForInteractionState;

// A vehicle that drives a path: it stops once a trip where the path passes its waiting
// spot (a trigger volume tagged "SideBoosterTrigger"), waits there for a tap, drives on
// to the path's end and is gone until its next visit.
class SideBoosterAgent final : public SideBoosterAgentBase {
public:
    static constexpr const char* TriggerTag = "SideBoosterTrigger";

    SideBoosterAgent();
    ~SideBoosterAgent() override;

    // The route it drives; a scene setting.
    const Engine::BezierPath* path = nullptr;
    float DistanceTravelled = 0;

    void DeactivateInteractions() override;
    void ResetMission() override;

    // Puts the vehicle at DistanceTravelled along its path, looking the way it runs.
    void FollowPath();
    float PathLength() const;
    bool IsMoving() const;
    bool IsWaiting() const;

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    void OnTriggerEnter(Engine::TriggerVolume& volume);

    std::unique_ptr<MoveState> moveState;
    std::unique_ptr<WaitForInteractionState> waitState;
    std::unique_ptr<EndState> endState;
    Engine::TriggerSensor sensor;
    bool isTriggerEnter = false;
    bool isTriggerIgnored = false;
};

}  // namespace Tallgrass::Presentation::Vehicles
