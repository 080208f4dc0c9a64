/*
 * Draws the reward once, when the booster is offered, so the amount shown is the amount paid.
 */
#include "boosters/InstantHeartBoost.h"

#include "boosters/BoosterTexts.h"
#include "core/Extensions.h"
#include "core/Random.h"
#include "economy/Generator.h"

namespace Tallgrass::Models::Boosters {

void InstantHeartBoost::GetReady() {
    const double m = Generator::MaxUpgradeCost();
    // With m = 1000 and a draw of 0.5 this gives 1000 + 500 * 0.5 = 1250.
    rewardAmount = m + (m * MaxRewardFactor - m) * RandomRange(0.0f, 1.0f);
}

std::string InstantHeartBoost::GetInfo() const {
    return Texts::Format("{0} hearts", {Helpers::Extensions::FormatCurrency(rewardAmount)});
}

}  // namespace Tallgrass::Models::Boosters
