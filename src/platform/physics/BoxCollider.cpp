/*
 * Tests a box that may be turned and scaled, once against a ray and once against the screen.
 * Raycast takes the ray into the box's space, where the sides line up with the axes; ScreenBounds
 * goes the other way and projects the eight corners through the object's transform and the camera.
 * Both build the box from center and size and return nothing for a miss.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/scene/Camera.h"
#include "platform/scene/Transform.h"

namespace Tallgrass::Engine {
namespace {

float Axis(Vector3 v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }

}  // namespace

std::optional<float> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    // In the box's own space the test is the plain slab test. The object's transform is
    // affine, so a point's parameter along the ray is the same in both spaces and the
    // entry parameter is the world distance.
    const Matrix4 toLocal = GetTransform().WorldToLocal();
    const Vector3 origin = toLocal.MultiplyPoint(ray.origin);
    // Subtracting two transformed points cancels the translation. The result must not be
    // normalized: with an object scale of 2, a ray from z = -5 along +z becomes origin -2.5 and
    // direction 0.5, and a unit box side at -0.5 gives t = 4, the true world distance.
    const Vector3 direction = toLocal.MultiplyPoint(ray.origin + ray.direction) - origin;
    const Vector3 low = center - size * 0.5f;
    const Vector3 high = center + size * 0.5f;
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        const float o = Axis(origin, i), d = Axis(direction, i);
        // A negative size would swap the two sides, so they are put in order first.
        const float lo = std::min(Axis(low, i), Axis(high, i)), hi = std::max(Axis(low, i), Axis(high, i));
        // The ray runs parallel to this pair of sides, so dividing would be useless: it misses if
        // it starts outside them, otherwise this axis sets no limit.
        if (std::abs(d) < 1e-12f) {
            if (o < lo || o > hi) return std::nullopt;
            continue;
        }
        float t0 = (lo - o) / d, t1 = (hi - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        // The ray has left one slab before entering another. Equal values, a touch on an edge,
        // still count as a hit.
        if (enter > exit) return std::nullopt;
    }
    // A negative entry means that the ray starts inside the box or that the box lies behind it.
    if (enter < 0 || enter > maxDistance || !std::isfinite(enter)) return std::nullopt;
    return enter;
}

std::optional<Rect> BoxCollider::ScreenBounds(const Camera& camera) const {
    const Transform& transform = GetTransform();
    Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    bool inFront = false;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the corner number picks a side on one axis: corner 5 is binary 101, so +x,
        // -y, +z.
        const Vector3 offset{(corner & 1 ? 0.5f : -0.5f) * size.x, (corner & 2 ? 0.5f : -0.5f) * size.y,
                             (corner & 4 ? 0.5f : -0.5f) * size.z};
        const Vector3 screen = camera.WorldToScreenPoint(transform.TransformPoint(center + offset));
        inFront = inFront || screen.z >= 0;
        low = {std::min(low.x, screen.x), std::min(low.y, screen.y)};
        high = {std::max(high.x, screen.x), std::max(high.y, screen.y)};
    }
    const Rect rect = Rect::FromMinMax(low, high);
    if (!inFront || !camera.IsOnScreen(rect)) return std::nullopt;
    return rect;
}

}  // namespace Tallgrass::Engine
