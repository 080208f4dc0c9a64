#pragma once

// Ray: an origin and a unit direction in world space; GetPoint(d) walks d units along it.

#include "platform/math/Vector3.h"

namespace Tallgrass::Engine {

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A plane through `point` with unit `normal`. Raycast gives the signed distance along
// the ray to the plane, or nothing when the ray runs parallel to it.
struct Plane {
    Vector3 normal{0, 1, 0};
    Vector3 point;

    bool Raycast(const Ray& ray, float& distance) const;
};

}  // namespace Tallgrass::Engine
