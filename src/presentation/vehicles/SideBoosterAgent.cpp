/*
 * Runs a vehicle's trip as a state machine with moving, waiting and ended states. Awake builds the
 * states and the conditions between them; each Update gathers trigger hits and then ticks the
 * machine, whose conditions read the trigger flags, the base's isInteractionActive and
 * DistanceTravelled. A waiting vehicle leaves once its interactions are deactivated, and
 * ResetMission clears the distance, flags and sensor for the next trip.
 */
#include "presentation/vehicles/SideBoosterAgent.h"

#include <cmath>
#include <numbers>

#include "platform/math/BezierPath.h"
#include "platform/scene/SceneObject.h"
#include "presentation/vehicles/VehicleStates.h"

namespace Tallgrass::Presentation::Vehicles {

// Both are defined here because the header only forward-declares the states, and unique_ptr needs
// complete types to destroy them.
SideBoosterAgent::SideBoosterAgent() = default;
SideBoosterAgent::~SideBoosterAgent() = default;

void SideBoosterAgent::Awake() {
    SideBoosterAgentBase::Awake();
    moveState = std::make_unique<MoveState>(*this);
    waitState = std::make_unique<WaitForInteractionState>(*this);
    endState = std::make_unique<EndState>(*this);
    initialState = moveState.get();
    // In this order: a vehicle that reaches its spot and its path's end at once waits first.
    stateMachine->AddTransition(*moveState, *waitState, [this] { return isTriggerEnter && !isTriggerIgnored; });
    stateMachine->AddTransition(*waitState, *moveState, [this] { return !isInteractionActive; });
    stateMachine->AddTransition(*moveState, *endState, [this] { return DistanceTravelled >= PathLength(); });
    stateMachine->SetState(*moveState);
}

void SideBoosterAgent::Update(float deltaTime) {
    // What it drove into since the last frame counts before this frame's step.
    sensor.Sense(GetScene(), GetTransform().Position(), [this](Engine::TriggerVolume& volume) { OnTriggerEnter(volume); });
    SideBoosterAgentBase::Update(deltaTime);
}

void SideBoosterAgent::OnTriggerEnter(Engine::TriggerVolume& volume) {
    if (volume.Object().tag == TriggerTag) isTriggerEnter = true;
}

void SideBoosterAgent::DeactivateInteractions() {
    SideBoosterAgentBase::DeactivateInteractions();
    // isTriggerEnter stays true until ResetMission, so without this flag the vehicle would go back
    // to waiting as soon as it moved again.
    isTriggerIgnored = true;
}

void SideBoosterAgent::ResetMission() {
    SideBoosterAgentBase::ResetMission();
    DistanceTravelled = 0;
    isTriggerEnter = false;
    isTriggerIgnored = false;
    sensor.Clear();
}

float SideBoosterAgent::PathLength() const { return path ? path->Length() : 0; }

bool SideBoosterAgent::IsMoving() const { return moveState && CurrentState() == moveState.get(); }

bool SideBoosterAgent::IsWaiting() const { return waitState && CurrentState() == waitState.get(); }

void SideBoosterAgent::FollowPath() {
    if (!path) return;
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(path->PointAtDistance(DistanceTravelled));
    const Engine::Vector3 heading = path->DirectionAtDistance(DistanceTravelled);
    // Yaw is measured from +z towards +x: a heading of (0, 0, 1) gives 0 degrees and (1, 0, 0)
    // gives 90. The heading's y is left out, so the vehicle stays level on a slope.
    const float yaw = std::atan2(heading.x, heading.z) * 180 / std::numbers::pi_v<float>;
    transform.SetRotation(Engine::Quaternion::Euler(0, yaw, 0));
    KeepAnimating();
}

}  // namespace Tallgrass::Presentation::Vehicles
