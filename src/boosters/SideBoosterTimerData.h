#pragma once

#include <cstdint>
#include <string>

namespace Tallgrass::Models {

// One countdown of the side-booster spawners: to the next offer of a type, or to the
// end of an offer the player ignores.
struct SideBoosterTimerData {
    std::string SideBoosterType;
    // The type's position in its spawner's configured list.
    std::int32_t Index = 0;
    float Time = 0;
    bool IsActive = false;
};

}  // namespace Tallgrass::Models
