/*
 * Moves an object in a straight line over the ground plane toward its destination, one step per
 * Update, keeping its height. The destination stays set after arrival, so later Updates find no
 * distance left and report a zero heading.
 */
#include "platform/scene/NavigationAgent.h"

#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Tallgrass::Engine {
namespace {

Vector3 GroundOffset(Vector3 from, Vector3 to) { return {to.x - from.x, 0, to.z - from.z}; }
float Length(Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

}  // namespace

void NavigationAgent::SetDestination(Vector3 target) {
    destination = target;
    hasDestination = true;
}

float NavigationAgent::RemainingDistance() const {
    if (!hasDestination) return 0;
    return Length(GroundOffset(GetTransform().Position(), destination));
}

void NavigationAgent::Update(float deltaTime) {
    heading = {};
    if (!hasDestination) return;
    Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    const Vector3 offset = GroundOffset(position, destination);
    const float distance = Length(offset);
    if (distance <= 0) return;
    heading = offset * (1 / distance);
    const float step = speed * deltaTime;
    // Snapping prevents overshoot: at speed 3 and 0.1 s the step is 0.3, so with 0.2 left the
    // object lands on the target.
    if (step >= distance) {
        transform.SetPosition({destination.x, position.y, destination.z});
    } else {
        transform.SetPosition(position + heading * step);
    }
}

}  // namespace Tallgrass::Engine
