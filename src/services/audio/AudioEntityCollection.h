#pragma once

#include <string_view>
#include <vector>

#include "core/DataErrors.h"
#include "services/audio/AudioEntity.h"

namespace Tallgrass::Services::Audio {

// The volume of one mixer group, from the sound table's mixer settings.
struct AudioMixerGroupSetting {
    AudioMixerGroupType type = AudioMixerGroupType::Animals;
    float volume = 1.0f;  // 0..1
};

// The designer's sound table: the rows (several may share a sound type) and the mixer
// groups they play through. Shipped as two comma-separated resources,
// "Audio/AudioEntityCollection" (SoundType, Group, Clip, Loop) and
// "Audio/AudioMixerGroups" (Group, Volume).
struct AudioEntityCollection {
    static constexpr const char* EntitiesResource = "Audio/AudioEntityCollection";
    static constexpr const char* MixerGroupsResource = "Audio/AudioMixerGroups";

    std::vector<AudioEntity> audioEntities;
    std::vector<AudioMixerGroupSetting> mixerGroups;

    // Both resources from the registered loader. Throws DataError (a DataErrorList of
    // every fault of both): an unknown sound type, group or clip, a loop that is
    // neither true nor false, a volume outside 0..1, a group listed twice, or a row
    // whose group has no mixer settings.
    static AudioEntityCollection Read();
    // The same, adding every fault to `errors` and going on past it.
    static AudioEntityCollection Read(DataErrors& errors);
};

}  // namespace Tallgrass::Services::Audio
