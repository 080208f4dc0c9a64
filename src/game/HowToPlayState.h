#pragma once

#include <cstdint>

namespace Tallgrass::Models {

// The tutorial step a player has reached; saved with the game.
enum class HowToPlayState : std::int32_t {
    PlantState = 0,
    TapState = 1,
    TapMoreState = 2,
    WaitUpgradableState = 3,
    UpgradeState = 4,
    BoosterState = 5,
    CompletedState = 6,
};

}  // namespace Tallgrass::Models
