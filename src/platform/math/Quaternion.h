#pragma once

// Quaternion: a rotation. Euler angles are in degrees and apply z first, then x, then y
// (so Euler(90, 90, 0) is the top-down camera: looking along -y, its up along +x, its
// right along -z). Rotate a vector with q * v; compose with q1 * q2 (q2 first).

#include "platform/math/Vector3.h"

namespace Tallgrass::Engine {

struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Angles in degrees (each in [0, 360)) that Euler() turns back into this rotation.
    Vector3 EulerAngles() const;

    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(Vector3 v) const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    bool operator==(const Quaternion&) const = default;
};

}  // namespace Tallgrass::Engine
