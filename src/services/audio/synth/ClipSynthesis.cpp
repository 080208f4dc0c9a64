#include "services/audio/synth/ClipSynthesis.h"

#include <utility>

namespace Tallgrass::Services::Audio {

ClipSynthesis::ClipSynthesis(Score s, int rate, float loudest)
    : score(std::move(s)), sampleRate(rate), peak(loudest), signal(score.length, 0.0f) {}

bool ClipSynthesis::Step() {
    if (done) return false;
    if (next < score.pieces.size()) {
        score.pieces[next++](signal);
        return true;
    }
    // The scaling needs the loudest sample of the whole signal: a last piece of its own.
    clip = ToPcm16(signal, sampleRate, peak);
    signal = {};
    done = true;
    return true;
}

}  // namespace Tallgrass::Services::Audio
