#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tallgrass::Services::Audio {

// The mixer groups sound effects play through; each has its own channel and volume.
enum class AudioMixerGroupType : std::int32_t {
    Animals = 0,
    Confetti = 1,
    Buttons = 2,
};

inline constexpr AudioMixerGroupType AllAudioMixerGroupTypes[] = {
    AudioMixerGroupType::Animals, AudioMixerGroupType::Confetti, AudioMixerGroupType::Buttons};

std::string_view AudioMixerGroupTypeName(AudioMixerGroupType type);
std::optional<AudioMixerGroupType> AudioMixerGroupTypeFromName(std::string_view name);

}  // namespace Tallgrass::Services::Audio
