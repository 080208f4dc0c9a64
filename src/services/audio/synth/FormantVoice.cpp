/*
 * Renders a voice by adding up sine harmonics of a gliding pitch, each weighted by the formants,
 * plus band-passed noise for breath. The shape function is asked only at block edges, and harmonic
 * levels, pitch, amplitude and breath are interpolated for the samples between. The phase and the
 * filter's history run on from block to block, which keeps the joins smooth. MixInto adds finished
 * parts into a longer signal at their start times.
 */
#include "services/audio/synth/FormantVoice.h"

#include <algorithm>
#include <cmath>

#include "services/audio/synth/DspPrimitives.h"

namespace Tallgrass::Services::Audio {
namespace {

// About 1.45 ms at 44100 Hz: changes in a shape that are quicker than this are lost.
constexpr int BlockSize = 64;
constexpr float HighestHarmonic = 7500.0f;  // Hz; above this the calls only turn harsh

float SpectralEnvelope(const VoiceFrame& frame, float frequency) {
    float level = 0.015f;  // a little energy between the formants keeps the voice round
    for (const Formant& formant : frame.formants) {
        // Distance in half bandwidths: a formant at 950 Hz with a bandwidth of 110 gives half its
        // gain at 1005 Hz. The floor of 1 avoids a division by zero.
        const float distance = (frequency - formant.frequency) / (0.5f * std::max(formant.bandwidth, 1.0f));
        level += formant.gain / (1.0f + distance * distance);
    }
    return level;
}

// Harmonic amplitudes of one frame; harmonics near the band limit fade out.
void HarmonicLevels(const VoiceFrame& frame, float limit, std::vector<float>& levels) {
    for (std::size_t k = 1; k < levels.size(); ++k) {
        const float frequency = frame.pitch * static_cast<float>(k);
        const float fade = 1.0f - Dsp::SmoothStep(0.8f * limit, limit, frequency);
        levels[k] = frame.amplitude * fade * SpectralEnvelope(frame, frequency) /
                    std::pow(static_cast<float>(k), frame.tilt);
    }
}

}  // namespace

std::vector<float> RenderVoice(float duration, const std::function<VoiceFrame(float)>& shape, int sampleRate,
                               std::uint32_t noiseSeed) {
    const auto length = static_cast<std::size_t>(std::max(0.0f, duration) * static_cast<float>(sampleRate));
    std::vector<float> out(length, 0.0f);
    const float rate = static_cast<float>(sampleRate);
    const float limit = std::min(HighestHarmonic, 0.45f * rate);
    Dsp::NoiseSource noise(noiseSeed);
    Dsp::BandPass breathFilter(1500.0f, 2.0f, sampleRate);

    float phase = 0.0f;
    VoiceFrame next = shape(0.0f);
    for (std::size_t start = 0; start < length; start += BlockSize) {
        const VoiceFrame from = next;
        const std::size_t end = std::min(length, start + BlockSize);
        next = shape(static_cast<float>(end) / rate);
        // Enough harmonics for the lower pitch of the block; the band limit zeroes the rest.
        const float lowestPitch = std::max(20.0f, std::min(from.pitch, next.pitch));
        // With the 7500 Hz limit, a steady 118 Hz voice gets 63 + 1 = 64 harmonics; the 20 Hz
        // floor above caps the count at 376.
        const auto harmonics = static_cast<std::size_t>(limit / lowestPitch) + 1;
        std::vector<float> levelsFrom(harmonics + 1, 0.0f), levelsTo(harmonics + 1, 0.0f);
        HarmonicLevels(from, limit, levelsFrom);
        HarmonicLevels(next, limit, levelsTo);
        breathFilter.Tune(from.formants[1].frequency, 2.0f, sampleRate);

        const float span = static_cast<float>(end - start);
        for (std::size_t i = start; i < end; ++i) {
            const float t = static_cast<float>(i - start) / span;
            const float pitch = Dsp::Lerp(from.pitch, next.pitch, t);
            // The phase is accumulated, not computed as pitch times time, so a gliding pitch bends
            // the wave without breaking it. Wrapping by a full turn changes no harmonic, as k is
            // whole.
            phase += Dsp::TwoPi * pitch / rate;
            if (phase > Dsp::TwoPi) phase -= Dsp::TwoPi;
            // sin(k·phase) by the Chebyshev recurrence: one sine and one cosine per sample.
            const float twoCos = 2.0f * std::cos(phase);
            // These two start as sin(0) and sin(phase); each turn of the loop moves both one
            // harmonic up.
            float previous = 0.0f;
            float current = std::sin(phase);
            float sample = 0.0f;
            for (std::size_t k = 1; k <= harmonics; ++k) {
                sample += Dsp::Lerp(levelsFrom[k], levelsTo[k], t) * current;
                const float following = twoCos * current - previous;
                previous = current;
                current = following;
            }
            const float amplitude = Dsp::Lerp(from.amplitude, next.amplitude, t);
            const float breath = Dsp::Lerp(from.breath, next.breath, t);
            sample += 3.0f * breath * amplitude * breathFilter.Process(noise.Next());
            out[i] = sample;
        }
    }
    return out;
}

void MixInto(std::vector<float>& mix, const std::vector<float>& part, float offsetSeconds, int sampleRate,
             float gain) {
    const auto offset = static_cast<std::size_t>(std::max(0.0f, offsetSeconds) * static_cast<float>(sampleRate));
    // The mix only grows, with silence in any gap, and overlapping parts add up without clamping.
    if (mix.size() < offset + part.size()) mix.resize(offset + part.size(), 0.0f);
    for (std::size_t i = 0; i < part.size(); ++i) mix[offset + i] += gain * part[i];
}

}  // namespace Tallgrass::Services::Audio
