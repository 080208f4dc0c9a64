#include "services/audio/synth/UiSounds.h"

#include <cmath>

#include "services/audio/synth/DspPrimitives.h"

namespace Tallgrass::Services::Audio::UiSounds {
namespace {

// A sine whose pitch glides exponentially from `from` to `to` with time constant
// `glide`, under an exponential decay `decay` after a short attack.
std::vector<float> Blip(int sampleRate, float length, float from, float to, float glide, float attack, float decay,
                        float overtone = 0.0f) {
    const auto count = static_cast<std::size_t>(length * static_cast<float>(sampleRate));
    std::vector<float> out(count);
    float phase = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        const float pitch = to + (from - to) * std::exp(-t / glide);
        phase += Dsp::TwoPi * pitch / static_cast<float>(sampleRate);
        const float envelope = Dsp::AttackRelease(t, attack, 0.01f, length) * std::exp(-t / decay);
        out[i] = envelope * (std::sin(phase) + overtone * std::sin(2.0f * phase));
    }
    return out;
}

}  // namespace

std::vector<float> ButtonClick(int sampleRate) {
    return Blip(sampleRate, 0.06f, 1500.0f, 900.0f, 0.012f, 0.002f, 0.014f, 0.2f);
}

std::vector<float> TapPop(int sampleRate) {
    return Blip(sampleRate, 0.14f, 320.0f, 1050.0f, 0.025f, 0.004f, 0.04f, 0.15f);
}

std::vector<float> ConfettiBurst(int sampleRate) {
    const float rate = static_cast<float>(sampleRate);
    const float length = 1.1f;
    std::vector<float> out(static_cast<std::size_t>(length * rate), 0.0f);
    Dsp::NoiseSource noise(71);

    // The pop: a puff of band-passed noise.
    Dsp::BandPass puff(1800.0f, 1.2f, sampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        out[i] += 1.2f * Dsp::AttackRelease(t, 0.003f, 0.0f, length) * std::exp(-t / 0.035f) * puff.Process(noise.Next());
    }

    // The sparkles: bell-like notes of a major pentatonic scale, thinning out over time.
    constexpr float Notes[] = {1046.5f, 1174.7f, 1318.5f, 1568.0f, 1760.0f, 2093.0f, 2349.3f, 2637.0f};
    for (int s = 0; s < 26; ++s) {
        const float start = 0.02f + 0.75f * noise.Unit() * noise.Unit();
        const float pitch = Notes[static_cast<int>(noise.Unit() * 8.0f) % 8];
        const float level = 0.25f + 0.35f * noise.Unit();
        const auto first = static_cast<std::size_t>(start * rate);
        float phase = 0.0f;
        for (std::size_t i = first; i < out.size(); ++i) {
            const float t = static_cast<float>(i - first) / rate;
            if (t > 0.25f) break;
            phase += Dsp::TwoPi * pitch / rate;
            const float envelope = Dsp::AttackRelease(t, 0.002f, 0.02f, 0.25f) * std::exp(-t / 0.05f);
            out[i] += level * envelope * (std::sin(phase) + 0.3f * std::sin(2.76f * phase));
        }
    }
    // Nothing may sound at the very end: a gentle fade of the last few milliseconds.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] *= Dsp::AttackRelease(static_cast<float>(i) / rate, 0.0f, 0.05f, length);
    return out;
}

}  // namespace Tallgrass::Services::Audio::UiSounds
