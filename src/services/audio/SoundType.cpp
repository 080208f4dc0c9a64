/*
 * Converts sound types to and from their names, with the switch as the single list of spellings
 * for both directions.
 */
#include "services/audio/SoundType.h"

namespace Tallgrass::Services::Audio {

std::string_view SoundTypeName(SoundType type) {
    switch (type) {
        case SoundType::None: return "None";
        case SoundType::ButtonClick: return "ButtonClick";
        case SoundType::GeneratorClick: return "GeneratorClick";
        case SoundType::Confetti: return "Confetti";
        case SoundType::Cat: return "Cat";
        case SoundType::Dog: return "Dog";
        case SoundType::Chicken: return "Chicken";
        case SoundType::Horse: return "Horse";
        case SoundType::Cow: return "Cow";
        case SoundType::Pig: return "Pig";
    }
    return "";
}

std::optional<SoundType> SoundTypeFromName(std::string_view name) {
    // None is a listed member too, so its name yields SoundType::None, not an empty result. A new
    // member is found only once it is in AllSoundTypes as well as in the switch.
    for (SoundType type : AllSoundTypes)
        if (SoundTypeName(type) == name) return type;
    return std::nullopt;
}

}  // namespace Tallgrass::Services::Audio
