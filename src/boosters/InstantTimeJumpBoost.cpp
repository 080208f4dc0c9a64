/*
 * Fixes the reward from the income at the moment of the offer; later income changes do not alter
 * it.
 */
#include "boosters/InstantTimeJumpBoost.h"

#include <cmath>

#include "boosters/BoosterTexts.h"
#include "core/Extensions.h"
#include "game/GameBase.h"

namespace Tallgrass::Models::Boosters {

// Income is floored before multiplying: 2.9 per second over 60 seconds pays 120, and anything
// below 1 pays 0.
void InstantTimeJumpBoost::GetReady() {
    // The base income, without the game-wide multiplier.
    rewardAmount = static_cast<double>(jumpTimeInSeconds) * std::floor(GetGameBase().mainCurrencyPerSecond);
}

std::string InstantTimeJumpBoost::Description() const {
    return "Watch a short video and jump" + Texts::DurationPart(jumpTimeInSeconds);
}

std::string InstantTimeJumpBoost::GetInfo() const {
    return Texts::Format("Earn {0} hearts", {Helpers::Extensions::FormatCurrency(rewardAmount)});
}

}  // namespace Tallgrass::Models::Boosters
