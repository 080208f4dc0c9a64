#pragma once

#include <cstdint>
#include <vector>

#include "services/audio/synth/PcmClip.h"

namespace Tallgrass::Services::Audio {

// The clip as the bytes of a canonical PCM WAV file (little-endian RIFF), so a sound
// library can load it from memory as it would a file.
std::vector<std::uint8_t> EncodeWav(const PcmClip& clip);

}  // namespace Tallgrass::Services::Audio
