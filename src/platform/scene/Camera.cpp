/*
 * Maps points between the viewport and the world along the camera's axes. World-to-viewport and
 * world-to-screen calls share the cached CurrentProjection, while ViewportToWorldPoint and the
 * rays read the transform afresh.
 */
#include "platform/scene/Camera.h"

#include "platform/scene/SceneObject.h"

namespace Tallgrass::Engine {

Vector3 Camera::ViewportToWorldPoint(Vector2 viewport, float depth) const {
    const Transform& t = GetTransform();
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * Aspect();
    // Viewport 0..1 becomes -1..1 around the centre: x = 0.75 lies half of halfWidth to the right.
    return t.Position() + t.Right() * ((viewport.x * 2 - 1) * halfWidth) + t.Up() * ((viewport.y * 2 - 1) * halfHeight) +
           t.Forward() * depth;
}

void Camera::HoldProjection(bool value) const {
    // Releases any earlier hold first, or CurrentProjection would return the old placement instead
    // of refreshing it. Once held, later moves or zooms don't show in projected points until the
    // hold is set again or released.
    held = false;
    if (value) CurrentProjection();
    held = value;
}

const Camera::Projection& Camera::CurrentProjection() const {
    if (held) return projection;
    const Transform& t = GetTransform();
    const Vector3 position = t.Position();
    const Quaternion rotation = t.Rotation();
    // Only a changed rotation needs new axes; position, zoom and screen size are copied on each
    // unheld call.
    if (!projected || !(rotation == projectedRotation)) {
        projection.right = rotation * Vector3::Right();
        projection.up = rotation * Vector3::Up();
        projection.forward = rotation * Vector3::Forward();
        projectedRotation = rotation;
        projected = true;
    }
    projection.position = position;
    projection.halfHeight = orthographicSize;
    projection.halfWidth = orthographicSize * Aspect();
    projection.screenSize = screenSize;
    return projection;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return CurrentProjection().WorldToViewportPoint(world); }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return CurrentProjection().WorldToScreenPoint(world); }

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    return Ray{ViewportToWorldPoint(viewport, nearClipPlane), GetTransform().Forward().Normalized()};
}

bool Camera::IsOnScreen(const Rect& screenRect) const { return screenRect.Overlaps(Rect{0, 0, screenSize.x, screenSize.y}); }

}  // namespace Tallgrass::Engine
