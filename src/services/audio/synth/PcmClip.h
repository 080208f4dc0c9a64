#pragma once

#include <cstdint>
#include <vector>

namespace Tallgrass::Services::Audio {

// A clip as signed 16-bit samples, interleaved when it has more than one channel.
struct PcmClip {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;

    double DurationSeconds() const {
        return samples.empty() ? 0.0 : static_cast<double>(samples.size()) / channels / sampleRate;
    }
};

// Scales a mono float signal so its loudest sample sits at `peak` (of full scale, below
// 1 so nothing clips), and rounds it to 16 bits. A silent signal stays silent.
PcmClip ToPcm16(const std::vector<float>& signal, int sampleRate, float peak);

}  // namespace Tallgrass::Services::Audio
