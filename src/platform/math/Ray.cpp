/*
 * Intersects a ray with an endless plane by dividing the offset along the normal by the ray's
 * approach along it.
 */
#include "platform/math/Ray.h"

#include <cmath>

namespace Tallgrass::Engine {

bool Plane::Raycast(const Ray& ray, float& distance) const {
    const float denom = Vector3::Dot(normal, ray.direction);
    if (std::fabs(denom) < 1e-12f) {
        distance = 0;
        return false;
    }
    // Negative when the plane lies behind the origin, and still reported as a hit. From height 10
    // straight down to the ground, -10 / -1 = 10.
    distance = Vector3::Dot(point - ray.origin, normal) / denom;
    return true;
}

}  // namespace Tallgrass::Engine
