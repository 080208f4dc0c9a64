#pragma once

#include "services/audio/synth/Score.h"

namespace Tallgrass::Services::Audio::MusicTheme {

// The farm's music: a gentle loop in the major pentatonic scale of C, a soft pad and
// a bass under a plucked melody. Notes that ring past the end of the loop are folded
// back onto its start, so the signal is seamless when it is played looping. A piece
// of the score is one note.
Score MainThemeScore(int sampleRate);

// The loop's length in seconds.
float LoopSeconds();

}  // namespace Tallgrass::Services::Audio::MusicTheme
