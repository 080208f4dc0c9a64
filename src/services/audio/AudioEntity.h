#pragma once

#include <string>

#include "services/audio/AudioMixerGroupType.h"
#include "services/audio/SoundType.h"

namespace Tallgrass::Services::Audio {

// One row of the sound table: which clip a sound type plays, on which mixer group,
// and whether it loops until stopped.
struct AudioEntity {
    SoundType soundType = SoundType::None;
    AudioMixerGroupType audioMixerGroupType = AudioMixerGroupType::Animals;
    std::string audioClip;  // a clip name of the clip library
    bool loop = false;

    bool operator==(const AudioEntity&) const = default;
};

// Orders and hashes sound types by their integer value.
struct SoundTypeComparer {
    bool operator()(SoundType a, SoundType b) const { return static_cast<int>(a) < static_cast<int>(b); }
    std::size_t operator()(SoundType type) const { return static_cast<std::size_t>(type); }
};

}  // namespace Tallgrass::Services::Audio
