#pragma once

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

// The arithmetic of the farm camera, apart from the scene so it can be checked alone.
// The camera looks down with screen up along world +x and screen right along world -z.
namespace Tallgrass::Presentation::Touch::CameraMath {

using Engine::Ray;
using Engine::Vector3;

inline constexpr float MinCameraOrtoSize = 25;
inline constexpr float MaxCameraOrtoSize = 250;
inline constexpr float MinSwipeSpeed = 75;
inline constexpr float MaxSwipeSpeed = 300;
inline constexpr float MinLerpScaleFactor = 400;
inline constexpr float MaxLerpScaleFactor = 1400;

// The bottom-left limit has the smallest x and the largest z of the box.
struct Bounds {
    Vector3 bottomLeft;
    Vector3 topRight;
};
Bounds BoundsOf(Vector3 centre, Vector3 size);

// Pan and glide factors for a zoom: zoomed-out views pan and glide faster. Not clamped.
struct ControlValues {
    float swipeSpeed;
    float lerpScaleFactor;
};
ControlValues ControlValuesFor(float orthographicSize);

// The rig move, along its own axes, for a drag step of `deltaViewport` (viewport units).
Vector3 PanStep(Vector3 deltaViewport, float speed, float aspectRatio);

// The size after a pinch step, kept within the zoom limits.
float PinchedSize(float size, float scaleChange, float zoomSpeed);

// Where the ray meets the plane (signed distance along the ray); a ray parallel to the
// plane gives its origin.
Vector3 PlanePoint(const Ray& ray, Vector3 planePoint, Vector3 planeNormal);

// The rig move, along its own axes, that brings a view corner at `corner` (on the
// bounds plane) back inside: for the bottom-left corner `bottomLeft` is true.
Vector3 CornerCorrection(Vector3 corner, const Bounds& bounds, bool bottomLeft);

}  // namespace Tallgrass::Presentation::Touch::CameraMath
