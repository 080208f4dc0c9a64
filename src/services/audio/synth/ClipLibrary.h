#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/audio/synth/ClipSynthesis.h"
#include "services/audio/synth/PcmClip.h"

namespace Tallgrass::Services::Audio {

// The game's sound clips by name. They are synthesized when asked for, so the
// repository carries no recorded audio; the sound table names them.
class ClipLibrary {
public:
    static constexpr int SampleRate = 44100;

    // Every clip name, in a fixed order.
    static const std::vector<std::string>& Names();
    static bool Has(std::string_view name);
    // The clip, or nothing for an unknown name.
    static std::optional<PcmClip> Synthesize(std::string_view name);
    // The clip's making, to be done a piece at a time; nothing for an unknown name.
    static std::optional<ClipSynthesis> Begin(std::string_view name);
};

}  // namespace Tallgrass::Services::Audio
