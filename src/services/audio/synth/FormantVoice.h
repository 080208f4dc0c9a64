#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace Tallgrass::Services::Audio {

// One resonance of a vocal tract: where it sits, how wide it is and how loud.
struct Formant {
    float frequency = 500.0f;
    float bandwidth = 100.0f;
    float gain = 1.0f;
};

// The state of a voice at one moment of a call.
struct VoiceFrame {
    float pitch = 200.0f;      // fundamental, Hz
    float amplitude = 0.0f;    // 0..1, the call's loudness envelope
    std::array<Formant, 3> formants{};
    float breath = 0.0f;       // share of noise through the second formant
    float tilt = 1.2f;         // harmonic roll-off exponent: higher is softer
};

// Renders a voiced call by additive synthesis: every harmonic of the pitch takes the
// loudness the formants give its frequency, so the vowel glides smoothly with the
// shape and no harmonic ever passes the band limit. `shape` maps time in seconds to
// the voice's state; it is sampled every few milliseconds and interpolated between.
std::vector<float> RenderVoice(float duration, const std::function<VoiceFrame(float)>& shape, int sampleRate,
                               std::uint32_t noiseSeed);

// Adds `part` into `mix` starting at `offsetSeconds`, growing `mix` as needed.
void MixInto(std::vector<float>& mix, const std::vector<float>& part, float offsetSeconds, int sampleRate,
             float gain = 1.0f);

}  // namespace Tallgrass::Services::Audio
