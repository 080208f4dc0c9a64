#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tallgrass::Models::Boosters {

// The three main boosters. The value is also the booster's index in the game's array
// and the number the booster buttons pass; the names double as text keys.
enum class MainBoosterType : std::int32_t {
    Food = 0,
    Petting = 1,
    Vaccine = 2,
};

inline constexpr MainBoosterType AllMainBoosterTypes[] = {MainBoosterType::Food, MainBoosterType::Petting,
                                                          MainBoosterType::Vaccine};

std::string_view MainBoosterTypeName(MainBoosterType type);
// The member whose name is exactly `name`, if any.
std::optional<MainBoosterType> MainBoosterTypeFromName(std::string_view name);

}  // namespace Tallgrass::Models::Boosters
