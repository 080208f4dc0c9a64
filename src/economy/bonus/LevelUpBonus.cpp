/*
 * Calculates the level-up payment and pays it in a separate call. The multiplied flag must be set
 * before the calculation, because paying does not apply it.
 */
#include "economy/bonus/LevelUpBonus.h"

#include <cmath>

#include "core/Servarium.h"
#include "economy/LevelManager.h"

namespace Tallgrass::Models::Bonus {

void LevelUpBonus::CalculateBonusAmount() {
    const double reached = Servarium::Request<LevelManager>()->Level();
    // Level 11 gives 1 * 10 * 2500 + 500 = 25500.
    double amount = std::log10(reached - 1) * (reached - 1) * bonusMultiplier + addition;
    if (isMultiplied) amount *= multiplier;
    SetCollectAmount(amount);
}

double LevelUpBonus::IncreaseMainCurrency() {
    Collected.Raise(collectAmount);
    return collectAmount;
}

}  // namespace Tallgrass::Models::Bonus
