/*
 * Stateless arithmetic that turns a bounds box, a zoom size or a gesture step into limits, speeds
 * and rig moves; the caller applies the results.
 */
#include "presentation/touch/CameraMath.h"

#include <algorithm>

#include "core/Extensions.h"

namespace Tallgrass::Presentation::Touch::CameraMath {

// Centre (10, 20) and size (100, 60) in x and z give bottom left (-40, 50) and top right (60,
// -10); y is dropped.
Bounds BoundsOf(Vector3 c, Vector3 s) {
    return {{c.x - s.x / 2, 0, c.z + s.z / 2}, {c.x + s.x / 2, 0, c.z - s.z / 2}};
}

ControlValues ControlValuesFor(float size) {
    using Helpers::NormalizationHelper::MinMaxNormalization;
    return {MinMaxNormalization(MinCameraOrtoSize, MaxCameraOrtoSize, MinSwipeSpeed, MaxSwipeSpeed, size),
            MinMaxNormalization(MinCameraOrtoSize, MaxCameraOrtoSize, MinLerpScaleFactor, MaxLerpScaleFactor, size)};
}

Vector3 PanStep(Vector3 delta, float speed, float aspectRatio) {
    return {-delta.y * speed * aspectRatio, 0, delta.x * speed};
}

// A scale change above 1 shrinks the size and so zooms in: 100 with a change of 1.1 and speed 80
// becomes 92.
float PinchedSize(float size, float scaleChange, float zoomSpeed) {
    return std::clamp(size - (scaleChange - 1) * zoomSpeed, MinCameraOrtoSize, MaxCameraOrtoSize);
}

Vector3 PlanePoint(const Ray& ray, Vector3 planePoint, Vector3 planeNormal) {
    float distance = 0;
    if (!Engine::Plane{planeNormal.Normalized(), planePoint}.Raycast(ray, distance)) distance = 0;
    return ray.GetPoint(distance);
}

// An axis already inside its limit adds no move. With a bottom-left z limit of 50, a corner at z
// 58 gives -8.
Vector3 CornerCorrection(Vector3 p, const Bounds& bounds, bool bottomLeft) {
    Vector3 move;
    if (bottomLeft) {
        if (p.z > bounds.bottomLeft.z) move.z = bounds.bottomLeft.z - p.z;
        if (p.x < bounds.bottomLeft.x) move.x = bounds.bottomLeft.x - p.x;
    } else {
        if (p.z < bounds.topRight.z) move.z = bounds.topRight.z - p.z;
        if (p.x > bounds.topRight.x) move.x = bounds.topRight.x - p.x;
    }
    return move;
}

}  // namespace Tallgrass::Presentation::Touch::CameraMath
