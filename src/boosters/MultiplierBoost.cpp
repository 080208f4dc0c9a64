/*
 * Speeds up production for a limited time by multiplying the game-wide multiplier on use and
 * dividing it out at the end. The timing itself is left to TimedSideBoost.
 */
#include "boosters/MultiplierBoost.h"

#include "boosters/BoosterTexts.h"
#include "game/GameBase.h"

namespace Tallgrass::Models::Boosters {

// The factor becomes part of the type text: 2 gives "Multiplier-2", so different factors count as
// different boosters.
MultiplierBoost::MultiplierBoost(std::int32_t factor, float time)
    : MultiplierBoost(factor, "Multiplier-" + std::to_string(factor), time) {}

MultiplierBoost::MultiplierBoost(std::int32_t factor, std::string boosterType, float time)
    : TimedSideBoost(std::move(boosterType), time), multiplier(factor) {
    currentUsingTime = time;
}

void MultiplierBoost::Use() {
    auto& game = GetGameBase();
    // Multiplies only if no booster of this type is in the game yet, so using a second one does
    // not stack the factor. The check comes before the base class's Use.
    if (!game.SideBoosterDict.contains(type)) game.multiplier = multiplier * game.multiplier;
    TimedSideBoost::Use();
}

void MultiplierBoost::OnBoostUsageEnded() {
    // Exact: the factor was multiplied in when the booster started.
    auto& game = GetGameBase();
    game.multiplier = game.multiplier / multiplier;
    TimedSideBoost::OnBoostUsageEnded();
}

std::string MultiplierBoost::Description() const {
    return "Increase produce speed for" + Texts::DurationPart(DefaultUsingTime);
}

std::string MultiplierBoost::GetInfo() const {
    return Texts::Format("Produce {0}x faster", {std::to_string(multiplier)});
}

}  // namespace Tallgrass::Models::Boosters
