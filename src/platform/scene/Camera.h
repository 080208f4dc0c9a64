#pragma once

// Camera: an orthographic camera on a scene object; it looks along its object's forward
// axis. The farm's camera is top-down: rotation Euler(90, 90, 0), so screen up is world
// +x and screen right is world -z. `orthographicSize` is half the view height in world
// units; the width follows the aspect of the logical screen (1080 x 1920).
//
// Screen space is the logical canvas: pixels with the origin at the bottom-left, y up.
// Viewport space is screen / screen size (0..1).
//
//   camera.ScreenToViewportPoint(p);  camera.ViewportToScreenPoint(v);
//   camera.ViewportToWorldPoint(v, depth);  camera.WorldToViewportPoint(w);
//   camera.WorldToScreenPoint(w);  camera.ScreenPointToRay(p);  camera.ViewportPointToRay(v);
//   camera.PixelsPerUnit();             screen pixels per world unit at the current zoom

#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Engine {

class Camera : public Component {
public:
    using KindClass = Camera;
    static constexpr ComponentKind Kind = ComponentKind::Camera;
    Camera() { AddKind(Kind); }

    float orthographicSize = 50;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Logical screen size this camera renders to.
    Vector2 screenSize{1080, 1920};

    // The camera's placement as it is now, for projecting many points: what
    // WorldToScreenPoint computes, with the camera's axes worked out once.
    struct Projection {
        Vector3 position, right, up, forward;
        float halfWidth = 1, halfHeight = 1;
        Vector2 screenSize;
        Vector3 WorldToViewportPoint(Vector3 world) const {
            const Vector3 d = world - position;
            return {(Vector3::Dot(d, right) / halfWidth + 1) / 2, (Vector3::Dot(d, up) / halfHeight + 1) / 2,
                    Vector3::Dot(d, forward)};
        }
        Vector3 WorldToScreenPoint(Vector3 world) const {
            const Vector3 v = WorldToViewportPoint(world);
            return {v.x * screenSize.x, v.y * screenSize.y, v.z};
        }
    };
    // Kept while the camera's world position and rotation stay as they were.
    const Projection& CurrentProjection() const;
    // While a frame is drawn nothing moves (a draw only reads the scene): the drawing
    // holds the projection, and its thousands of points skip the check.
    void HoldProjection(bool value) const;

    float Aspect() const { return screenSize.x / screenSize.y; }
    float PixelsPerUnit() const { return screenSize.y / (2 * orthographicSize); }

    Vector2 ScreenToViewportPoint(Vector2 screen) const { return {screen.x / screenSize.x, screen.y / screenSize.y}; }
    Vector2 ViewportToScreenPoint(Vector2 viewport) const { return {viewport.x * screenSize.x, viewport.y * screenSize.y}; }
    // The world point at viewport (x, y) and `depth` units in front of the camera.
    Vector3 ViewportToWorldPoint(Vector2 viewport, float depth = 0) const;
    Vector3 ScreenToWorldPoint(Vector2 screen, float depth = 0) const {
        return ViewportToWorldPoint(ScreenToViewportPoint(screen), depth);
    }
    // x, y: viewport; z: depth in front of the camera.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // x, y: screen; z: depth in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // From the near plane, along the camera's forward axis.
    Ray ViewportPointToRay(Vector2 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }
    // The world rectangle the camera sees, projected to screen space: everything whose
    // screen rectangle overlaps {0, 0, screen size} is on screen.
    bool IsOnScreen(const Rect& screenRect) const;

private:
    mutable Projection projection;
    mutable Quaternion projectedRotation;
    mutable bool projected = false;
    mutable bool held = false;
};

}  // namespace Tallgrass::Engine
