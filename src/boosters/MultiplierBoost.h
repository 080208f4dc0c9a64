#pragma once

#include <cstdint>

#include "boosters/TimedSideBoost.h"

namespace Tallgrass::Models::Boosters {

// A timed booster that multiplies the game-wide income multiplier while it runs.
class MultiplierBoost : public TimedSideBoost {
public:
    MultiplierBoost() = default;
    // Type "Multiplier-N".
    MultiplierBoost(std::int32_t multiplier, float time);
    MultiplierBoost(std::int32_t multiplier, std::string boosterType, float time);

    void Use() override;
    std::string Name() const override { return "Multiplier"; }
    std::string Description() const override;
    std::string GetInfo() const override;

    std::int32_t Multiplier() const { return multiplier; }

    // Saved.
    std::int32_t multiplier = 1;

protected:
    void OnBoostUsageEnded() override;
};

}  // namespace Tallgrass::Models::Boosters
