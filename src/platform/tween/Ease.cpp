/*
 * Turns progress into an eased fraction with one closed formula per curve, picked by a switch and
 * keeping no state. An Out curve is its In curve mirrored, 1 - In(1 - t). An InOut curve plays an
 * In shape over the first half and an Out shape over the second, each at half height, so the two
 * meet at 0.5.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Tallgrass::Tweening {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f;

// Four parabolas with the same steepness. Since n is d squared, the first reaches 1 at t = 1/d
// (about 0.364). Each later one is shifted to its own centre and raised so that it also touches 1
// at both ends: the second spans 1/d to 2/d and dips to 0.75 at 1.5/d.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In, out and in-out forms of the power curves share one shape.
float PowerIn(float t, float p) { return std::pow(t, p); }
float PowerOut(float t, float p) { return 1.f - std::pow(1.f - t, p); }
// The factors make both halves give 0.5 in the middle. With p = 2, t = 0.25 gives 2 * 0.0625 =
// 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
float PowerInOut(float t, float p) {
    return t < 0.5f ? std::pow(2.f, p - 1.f) * std::pow(t, p) : 1.f - std::pow(-2.f * t + 2.f, p) / 2.f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear: return t;
        case Ease::InSine: return 1.f - std::cos(t * Pi / 2.f);
        case Ease::OutSine: return std::sin(t * Pi / 2.f);
        case Ease::InOutSine: return -(std::cos(Pi * t) - 1.f) / 2.f;
        case Ease::InQuad: return PowerIn(t, 2);
        case Ease::OutQuad: return PowerOut(t, 2);
        case Ease::InOutQuad: return PowerInOut(t, 2);
        case Ease::InCubic: return PowerIn(t, 3);
        case Ease::OutCubic: return PowerOut(t, 3);
        case Ease::InOutCubic: return PowerInOut(t, 3);
        case Ease::InQuart: return PowerIn(t, 4);
        case Ease::OutQuart: return PowerOut(t, 4);
        case Ease::InOutQuart: return PowerInOut(t, 4);
        case Ease::InQuint: return PowerIn(t, 5);
        case Ease::OutQuint: return PowerOut(t, 5);
        case Ease::InOutQuint: return PowerInOut(t, 5);
        // The power never reaches zero: at t = 0 it is still 2^-10, about 0.001. The exponential
        // curves therefore pin their ends explicitly.
        case Ease::InExpo: return t <= 0.f ? 0.f : std::pow(2.f, 10.f * t - 10.f);
        case Ease::OutExpo: return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t);
        case Ease::InOutExpo:
            if (t <= 0.f) return 0.f;
            if (t >= 1.f) return 1.f;
            return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) / 2.f : (2.f - std::pow(2.f, -20.f * t + 10.f)) / 2.f;
        // Past t = 1 this would take the root of a negative number and give NaN, so the circular
        // curves need progress within 0..1.
        case Ease::InCirc: return 1.f - std::sqrt(1.f - t * t);
        case Ease::OutCirc: return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) / 2.f
                            : (std::sqrt(1.f - (-2.f * t + 2.f) * (-2.f * t + 2.f)) + 1.f) / 2.f;
        // The negative square term wins at first, so the value dips below 0: at t = 0.5 it is
        // about 0.338 - 0.425 = -0.088.
        case Ease::InBack: return (BackOvershoot + 1.f) * t * t * t - BackOvershoot * t * t;
        case Ease::OutBack: {
            const float u = t - 1.f;
            return 1.f + (BackOvershoot + 1.f) * u * u * u + BackOvershoot * u * u;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, so the larger constant keeps the dip at about a
            // tenth of the way.
            constexpr float c = BackOvershoot * 1.525f;
            return t < 0.5f ? (4.f * t * t * ((c + 1.f) * 2.f * t - c)) / 2.f
                            : ((2.f * t - 2.f) * (2.f * t - 2.f) * ((c + 1.f) * (2.f * t - 2.f) + c) + 2.f) / 2.f;
        }
        case Ease::InElastic:
            if (t <= 0.f) return 0.f;
            if (t >= 1.f) return 1.f;
            // A sine wave with a period of 0.3 in t under a growing exponential. The 10.75 offset
            // puts the wave at its trough at t = 1, which the leading minus turns into 1.
            return -std::pow(2.f, 10.f * t - 10.f) * std::sin((10.f * t - 10.75f) * (2.f * Pi / 3.f));
        case Ease::OutElastic:
            if (t <= 0.f) return 0.f;
            if (t >= 1.f) return 1.f;
            return std::pow(2.f, -10.f * t) * std::sin((10.f * t - 0.75f) * (2.f * Pi / 3.f)) + 1.f;
        case Ease::InOutElastic: {
            if (t <= 0.f) return 0.f;
            if (t >= 1.f) return 1.f;
            const float s = std::sin((20.f * t - 11.125f) * (2.f * Pi / 4.5f));
            return t < 0.5f ? -(std::pow(2.f, 20.f * t - 10.f) * s) / 2.f : (std::pow(2.f, -20.f * t + 10.f) * s) / 2.f + 1.f;
        }
        case Ease::InBounce: return 1.f - OutBounce(1.f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
    }
    // Reached only by a value that matches no enumerator, which then runs linear.
    return t;
}

EaseFunction Eased(Ease ease) {
    // Captures the enumerator by value, so the returned function can outlive this call.
    return [ease](float t) { return Evaluate(ease, t); };
}

}  // namespace Tallgrass::Tweening
