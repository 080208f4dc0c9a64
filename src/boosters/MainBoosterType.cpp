/*
 * Converts main booster types to names and back. Both directions share one set of names, so they
 * cannot drift apart.
 */
#include "boosters/MainBoosterType.h"

namespace Tallgrass::Models::Boosters {

std::string_view MainBoosterTypeName(MainBoosterType type) {
    switch (type) {
        case MainBoosterType::Food: return "Food";
        case MainBoosterType::Petting: return "Petting";
        case MainBoosterType::Vaccine: return "Vaccine";
    }
    return "Unknown";
}

// Compares exactly, including case; "Unknown" matches no type and gives nothing.
std::optional<MainBoosterType> MainBoosterTypeFromName(std::string_view name) {
    for (MainBoosterType type : AllMainBoosterTypes)
        if (MainBoosterTypeName(type) == name) return type;
    return std::nullopt;
}

}  // namespace Tallgrass::Models::Boosters
