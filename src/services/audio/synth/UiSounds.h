#pragma once

#include <vector>

namespace Tallgrass::Services::Audio::UiSounds {

// The short effects of the interface, as mono float signals.
std::vector<float> ButtonClick(int sampleRate);
// The soft "bloop" of a tap on an animal.
std::vector<float> TapPop(int sampleRate);
// A pop followed by a shower of high, twinkling notes.
std::vector<float> ConfettiBurst(int sampleRate);

}  // namespace Tallgrass::Services::Audio::UiSounds
