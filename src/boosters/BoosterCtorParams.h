/*
 * Carries a main booster's starting values from the factory's table to its constructor. The
 * factory fills it by position, so reordering the fields would silently mix up the numbers.
 */
#pragma once

#include <cstdint>

#include "boosters/MainBoosterType.h"
#include "services/audio/SoundType.h"

namespace Tallgrass::Models::Boosters {

// Everything a fresh main booster is built from.
struct BoosterCtorParams {
    MainBoosterType Type = MainBoosterType::Food;
    Services::Audio::SoundType SoundType = Services::Audio::SoundType::None;
    float BaseCost = 0;
    float CostMultiplier = 0;
    double UpgradeCost = 0;
    std::uint16_t Level = 1;
    std::uint16_t MaxLevel = 50;
    float CoolDown = 0;
    float UsingTime = 0;
    bool IsPassive = false;
    // The MainBooster constructor does not copy this one.
    float BaseWhileAwayIncome = 0;
};

}  // namespace Tallgrass::Models::Boosters
