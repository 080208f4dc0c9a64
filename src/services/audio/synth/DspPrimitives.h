#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Tallgrass::Services::Audio::Dsp {

inline constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

// White noise from a fixed seed: the clips are part of the game's content and sound
// the same on every start, so they do not draw on the game's random source.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    // Uniform in [-1, 1).
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
    // Uniform in [0, 1).
    float Unit() { return 0.5f * (Next() + 1.0f); }

private:
    std::uint32_t state;
};

// A two-pole band-pass filter (constant peak gain), for coloured noise.
class BandPass {
public:
    BandPass(float centre, float q, int sampleRate) { Tune(centre, q, sampleRate); }
    void Tune(float centre, float q, int sampleRate) {
        const float w = TwoPi * std::min(centre, 0.45f * static_cast<float>(sampleRate)) / static_cast<float>(sampleRate);
        const float alpha = std::sin(w) / (2.0f * q);
        const float a0 = 1.0f + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2.0f * std::cos(w) / a0;
        a2 = (1.0f - alpha) / a0;
    }
    float Process(float x) {
        const float y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    float b0 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// 0 before `from`, 1 after `to`, a smooth S between.
inline float SmoothStep(float from, float to, float t) {
    if (to <= from) return t >= to ? 1.0f : 0.0f;
    const float x = std::clamp((t - from) / (to - from), 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

// A swell in over `attack` seconds and a fade out over the last `release` seconds of
// `length`: every clip starts and ends at zero, so nothing clicks.
inline float AttackRelease(float t, float attack, float release, float length) {
    if (t < 0.0f || t > length) return 0.0f;
    const float in = attack > 0.0f ? SmoothStep(0.0f, attack, t) : 1.0f;
    const float out = release > 0.0f ? 1.0f - SmoothStep(length - release, length, t) : 1.0f;
    return in * out;
}

}  // namespace Tallgrass::Services::Audio::Dsp
