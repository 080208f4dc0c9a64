/*
 * Converts a float signal to mono 16-bit samples in two passes: one finds the largest magnitude,
 * the other scales by it.
 */
#include "services/audio/synth/PcmClip.h"

#include <algorithm>
#include <cmath>

namespace Tallgrass::Services::Audio {

PcmClip ToPcm16(const std::vector<float>& signal, int sampleRate, float peak) {
    float loudest = 0.0f;
    for (float sample : signal) loudest = std::max(loudest, std::fabs(sample));
    // A loudest sample of 0.5 with a peak of 0.9 gives a gain of 1.8.
    const float gain = loudest > 0.0f ? peak / loudest : 0.0f;
    PcmClip clip;
    clip.sampleRate = sampleRate;
    clip.channels = 1;
    clip.samples.reserve(signal.size());
    for (float sample : signal) {
        // Clamping first keeps the result within -32767..32767.
        const float scaled = std::clamp(sample * gain, -1.0f, 1.0f) * 32767.0f;
        clip.samples.push_back(static_cast<std::int16_t>(std::lround(scaled)));
    }
    return clip;
}

}  // namespace Tallgrass::Services::Audio
