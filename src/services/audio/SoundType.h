#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tallgrass::Services::Audio {

// The names of the game's sounds. The animal members carry the names of animals in
// the data tables, which is how the ambience finds an animal's call.
enum class SoundType : std::int32_t {
    None = 0,
    ButtonClick = 1,
    GeneratorClick = 2,
    Confetti = 3,
    Cat = 4,
    Dog = 5,
    Chicken = 6,
    Horse = 7,
    Cow = 8,
    Pig = 9,
};

inline constexpr SoundType AllSoundTypes[] = {
    SoundType::None, SoundType::ButtonClick, SoundType::GeneratorClick, SoundType::Confetti, SoundType::Cat,
    SoundType::Dog,  SoundType::Chicken,     SoundType::Horse,          SoundType::Cow,      SoundType::Pig,
};

std::string_view SoundTypeName(SoundType type);
// The member whose name is exactly `name` (case-sensitive), if any.
std::optional<SoundType> SoundTypeFromName(std::string_view name);

}  // namespace Tallgrass::Services::Audio
