/*
 * Converts rotations between axis-angle, Euler angles and quaternions, and composes, applies and
 * blends them. Rotating a vector and Slerp expect unit quaternions; EulerAngles normalises its own
 * copy. Products of unit quaternions stay unit apart from rounding, which Normalized removes.
 */
#include "platform/math/Quaternion.h"

#include <cmath>
#include <numbers>

namespace Tallgrass::Engine {
namespace {

constexpr float DegToRad = std::numbers::pi_v<float> / 180.0f;

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // Rounding noise just below zero, such as -0.0001, would otherwise come out as almost 360.
    if (d >= 359.9995f) d = 0;
    return d;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    // A quaternion stores half the angle: 90 degrees about y gives y = w = 0.7071.
    const float half = degrees * DegToRad / 2;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // z first, then x, then y.
    return AngleAxis(yDegrees, Vector3::Up()) * AngleAxis(xDegrees, Vector3::Right()) *
           AngleAxis(zDegrees, Vector3::Forward());
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of R = Ry * Rx * Rz: element (1,2) of R is -sin(x).
    const Quaternion q = Normalized();
    const float sinX = 2 * (q.w * q.x - q.y * q.z);
    float ex, ey, ez;
    // Near x = ±90 the y and z turns share one axis and cannot be told apart, so z is set to 0 and
    // y takes the whole turn: Euler(90, 30, 10) reads back as (90, 20, 0).
    if (std::fabs(sinX) >= 0.99999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(-2 * (q.x * q.z - q.w * q.y), 1 - 2 * (q.y * q.y + q.z * q.z)) / DegToRad;
        ez = 0;
    } else {
        ex = std::asin(sinX) / DegToRad;
        ey = std::atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y)) / DegToRad;
        ez = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z)) / DegToRad;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// The product q * v * q⁻¹ written out with two cross products, which holds only for a unit
// quaternion.
Vector3 Quaternion::operator*(Vector3 v) const {
    const Vector3 u{x, y, z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::Normalized() const {
    const float l = std::sqrt(x * x + y * y + z * z + w * w);
    // Too short to carry a direction, and dividing by it would give infinities or NaN.
    if (l < 1e-12f) return Identity();
    return {x / l, y / l, z / l, w / l};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    float cosTheta = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    Quaternion to = b;
    // q and -q are the same rotation; flipping one when the dot product is negative makes the
    // blend take the shorter way round.
    if (cosTheta < 0) {
        cosTheta = -cosTheta;
        to = {-b.x, -b.y, -b.z, -b.w};
    }
    // sin(theta) is close to zero here and the division below would lose precision. Over so small
    // an angle a straight blend, normalised, is nearly the same.
    if (cosTheta > 0.9995f) {
        return Quaternion{a.x + (to.x - a.x) * t, a.y + (to.y - a.y) * t, a.z + (to.z - a.z) * t,
                          a.w + (to.w - a.w) * t}
            .Normalized();
    }
    const float theta = std::acos(cosTheta);
    const float s = std::sin(theta);
    // At theta = 90 degrees and t = 0.5 both weights are 0.7071, which keeps the result at unit
    // length.
    const float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return {a.x * wa + to.x * wb, a.y * wa + to.y * wb, a.z * wa + to.z * wb, a.w * wa + to.w * wb};
}

}  // namespace Tallgrass::Engine
