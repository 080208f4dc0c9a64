/*
 * Holds a colour as four plain floats, with byte values converted on the way in. Nothing clamps
 * the channels, so arithmetic can take them outside the usual range.
 */
#pragma once

// Color: RGBA with float channels in 0..1 (tints multiply, alpha fades).

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tallgrass::Engine {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        // Dividing by 255 rather than 256 makes 255 exactly 1; 128 becomes about 0.502.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view hex);

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Exact float comparison, so colours reached by different arithmetic may differ in the last
    // bits.
    constexpr bool operator==(const Color&) const = default;
    // t is not limited: 0 gives p, 1 gives q, and values beyond them extrapolate.
    static constexpr Color Lerp(const Color& p, const Color& q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }
};

}  // namespace Tallgrass::Engine
