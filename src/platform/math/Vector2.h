/*
 * Supplies 2D float arithmetic that returns new values, apart from the compound assignments, which
 * change the vector in place. Distance and Normalized both build on Length, so they share its
 * square root and its float range.
 */
#pragma once

// Vector2: a 2-vector of floats (screen points, UI sizes, viewport points).
// Plain value type with the usual arithmetic, Dot, Length, Normalized, Lerp.

#include <cmath>

namespace Tallgrass::Engine {

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Not guarded against zero: dividing by 0 gives infinities or NaN, so callers check the
    // divisor first, as Normalized does.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares exactly; for computed points, test the Distance against a tolerance instead.
    constexpr bool operator==(const Vector2&) const = default;

    // Component-wise product.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // t is not clamped, so 1.5 goes half the span beyond b.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
    Vector2 Normalized() const {
        const float l = Length();
        // A vector too short to have a direction gives zero rather than NaN, so the result is not
        // certain to have length 1.
        return l > 1e-12f ? *this / l : Vector2{};
    }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace Tallgrass::Engine
