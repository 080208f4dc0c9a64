/*
 * Does float arithmetic component by component on a small value type passed by copy, most of it
 * constexpr so that vectors can be built at compile time. The operators are the base for the rest:
 * Distance subtracts and takes Length, Lerp is written with them, and Normalized divides by
 * Length. Division does not check its divisor; Normalized does.
 */
#pragma once

// Vector3: a 3-vector of floats for world positions, directions and scales.
// World axes: x and z span the ground, y points up (the top-down camera looks along -y).

#include <cmath>

#include "platform/math/Vector2.h"

namespace Tallgrass::Engine {

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Explicit because v.y becomes the height here, not a ground coordinate: (3, 4) turns into (3,
    // 4, 0), a point 4 units up.
    constexpr explicit Vector3(Vector2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Exact comparison with no tolerance, so results that differ only by rounding are unequal.
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector2 XY() const { return {x, y}; }

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }

    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: Right cross Up gives (0, 0, 1), which is Forward, and swapping the two
    // negates it.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // t is not clamped: between 2 and 6, t = 1.5 gives 8.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    // A vector too short to have a usable direction comes back as zero instead of being divided by
    // almost nothing, so callers can get length 0 rather than 1.
    Vector3 Normalized() const {
        const float l = Length();
        return l > 1e-12f ? *this / l : Vector3{};
    }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace Tallgrass::Engine
