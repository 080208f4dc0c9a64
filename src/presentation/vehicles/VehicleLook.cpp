/*
 * Poses a vehicle from the distance its agent has travelled. Awake samples the path once into a
 * table of left and right facings; after that, Show runs on enable and in each late update,
 * reading the distance and setting scale, shadow, facing and bob from it. Without an agent nothing
 * is posed, and without a body only the scale and shadow are.
 */
#include "presentation/vehicles/VehicleLook.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/math/BezierPath.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenRunner.h"
#include "presentation/vehicles/SideBoosterAgent.h"

namespace Tallgrass::Presentation::Vehicles {
namespace {

// Less sideways than this, a stretch counts as up or down the screen.
constexpr float Sideways = 0.25f;

}  // namespace

void VehicleLook::Awake() {
    agent = Object().GetComponent<SideBoosterAgent>();
    BuildFacing();
}

void VehicleLook::BuildFacing() {
    facing.clear();
    if (!agent || !agent->path || agent->path->Length() <= 0) return;
    const Engine::BezierPath& path = *agent->path;
    // One sample per step plus one for the start: a path 10 long gives 21. The last would fall on
    // the very end, so its distance is held just short of it.
    const auto steps = static_cast<std::size_t>(path.Length() / FacingStep) + 1;
    facing.resize(steps, 0);
    // Screen left is world +z.
    for (std::size_t i = 0; i < steps; ++i) {
        const float z = path.DirectionAtDistance(std::min(static_cast<float>(i) * FacingStep, path.Length() - 1e-3f)).z;
        facing[i] = z > Sideways ? 1 : (z < -Sideways ? -1 : 0);
    }
    // Up or down the screen: the facing of the next sideways stretch, else of the last.
    std::int8_t next = 0;
    // Walking backwards carries each facing to the samples before it: 0, 1, 0, -1, 0 becomes 1, 1,
    // -1, -1, 0. The forward pass then turns the trailing 0 into -1. A path with no sideways
    // stretch ends up all 1, facing left.
    for (std::size_t i = steps; i-- > 0;) {
        if (facing[i] != 0) next = facing[i];
        else facing[i] = next;
    }
    std::int8_t last = 1;
    for (std::int8_t& f : facing) {
        if (f != 0) last = f;
        else f = last;
    }
}

bool VehicleLook::FacesLeftAt(float distance) const {
    if (facing.empty()) return true;
    const auto index = static_cast<std::size_t>(std::clamp(distance / FacingStep, 0.0f, static_cast<float>(facing.size() - 1)));
    return facing[index] > 0;
}

void VehicleLook::OnEnable() { Show(0); }

void VehicleLook::LateUpdate(float deltaTime) { Show(deltaTime); }

void VehicleLook::Show(float deltaTime) {
    if (!agent) return;
    const float distance = agent->DistanceTravelled;
    const float length = agent->PathLength();
    const float fromEnd = std::max(0.0f, std::min(distance, length - distance));
    const float grown = fadeDistance > 0 ? std::clamp(fromEnd / fadeDistance, 0.0f, 1.0f) : 1.0f;
    // Eases the growth at both ends: with a fadeDistance of 3, a vehicle 0.75 from an end has
    // grown 0.25 and is drawn at about 0.16 of full size.
    GetTransform().localScale = Engine::Vector3::One() * (grown * grown * (3 - 2 * grown));
    // Needs the scale set just above, so that the shadow's offset shrinks along with the vehicle.
    if (shadow) shadow->SetPosition(GetTransform().Position() + shadowOffset * GetTransform().localScale.x);
    if (!body) return;
    const bool left = FacesLeftAt(distance);
    body->SetRotation(Engine::Quaternion::Euler(0, left == pictureFacesLeft ? 0.0f : 180.0f, 0));
    // A moving state alone is not enough: if the distance has not changed since the last call, the
    // phase returns to 0 and the body rests at height 0.
    const bool driving = agent->IsMoving() && distance != lastDistance;
    lastDistance = distance;
    phase = driving && !Tweening::IsMotionReduced() ? std::fmod(phase + deltaTime * bobsPerSecond, 1.0f) : 0;
    // The absolute sine makes one hop per phase cycle, highest at 0.5, and never dips below the
    // ground.
    body->localPosition.y = bobHeight * std::fabs(std::sin(phase * std::numbers::pi_v<float>));
}

}  // namespace Tallgrass::Presentation::Vehicles
