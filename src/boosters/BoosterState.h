#pragma once

#include <cstdint>
#include <string_view>

namespace Tallgrass::Models::Boosters {

// Where a booster is in its cycle. Ended belongs to side boosters only: the booster
// has finished and left the game.
enum class BoosterState : std::int32_t {
    Ready = 0,
    CoolDown = 1,
    Using = 2,
    Ended = 3,
};

std::string_view BoosterStateName(BoosterState state);

}  // namespace Tallgrass::Models::Boosters
