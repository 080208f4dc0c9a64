#pragma once

#include <cstddef>

#include "services/audio/synth/PcmClip.h"
#include "services/audio/synth/Score.h"

namespace Tallgrass::Services::Audio {

// A clip being made a piece at a time (a note of the music, or a whole short effect),
// then scaled to 16 bits: the same clip as made at once.
class ClipSynthesis {
public:
    ClipSynthesis(Score score, int sampleRate, float peak);

    // Does the next piece; false when there was none left.
    bool Step();
    bool Done() const { return done; }
    // The clip, once Done.
    PcmClip TakeClip() { return std::move(clip); }

private:
    Score score;
    int sampleRate;
    float peak;
    std::vector<float> signal;
    std::size_t next = 0;
    bool done = false;
    PcmClip clip;
};

}  // namespace Tallgrass::Services::Audio
