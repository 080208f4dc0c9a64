/*
 * Converts mixer groups to and from the names used in the sound table.
 */
#include "services/audio/AudioMixerGroupType.h"

namespace Tallgrass::Services::Audio {

std::string_view AudioMixerGroupTypeName(AudioMixerGroupType type) {
    switch (type) {
        case AudioMixerGroupType::Animals: return "Animals";
        case AudioMixerGroupType::Confetti: return "Confetti";
        case AudioMixerGroupType::Buttons: return "Buttons";
    }
    return "";
}

std::optional<AudioMixerGroupType> AudioMixerGroupTypeFromName(std::string_view name) {
    // Searching through AudioMixerGroupTypeName keeps the spellings in one place; a group missing
    // from AllAudioMixerGroupTypes would have a name but never be found here.
    for (AudioMixerGroupType type : AllAudioMixerGroupTypes)
        if (AudioMixerGroupTypeName(type) == name) return type;
    return std::nullopt;
}

}  // namespace Tallgrass::Services::Audio
