#include "platform/scene/Camera.h"

#include "platform/scene/SceneObject.h"

namespace Tallgrass::Engine {

Vector3 Camera::ViewportToWorldPoint(Vector2 viewport, float depth) const {
    const Transform& t = GetTransform();
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * Aspect();
    return t.Position() + t.Right() * ((viewport.x * 2 - 1) * halfWidth) + t.Up() * ((viewport.y * 2 - 1) * halfHeight) +
           t.Forward() * depth;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = GetTransform();
    const Vector3 d = world - t.Position();
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * Aspect();
    return {(Vector3::Dot(d, t.Right()) / halfWidth + 1) / 2, (Vector3::Dot(d, t.Up()) / halfHeight + 1) / 2,
            Vector3::Dot(d, t.Forward())};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * screenSize.x, v.y * screenSize.y, v.z};
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    return Ray{ViewportToWorldPoint(viewport, nearClipPlane), GetTransform().Forward().Normalized()};
}

bool Camera::IsOnScreen(const Rect& screenRect) const { return screenRect.Overlaps(Rect{0, 0, screenSize.x, screenSize.y}); }

}  // namespace Tallgrass::Engine
