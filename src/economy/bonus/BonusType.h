#pragma once

#include <cstdint>
#include <string_view>

// The two bonuses. The names double as the prefix of the bonus panel's text keys.
enum class BonusType : std::int32_t {
    LevelUp = 0,
    WhileAway = 1,
};

std::string_view BonusTypeName(BonusType type);
