/*
 * Works out the while-away rate anew on each call, so it follows the current base income: a flat 1
 * with 100 per second gives 9.5, floored to 9.
 */
#include "boosters/VaccineBoost.h"

#include <cmath>

#include "boosters/BoosterTexts.h"
#include "game/GameBase.h"

namespace Tallgrass::Models::Boosters {

float VaccineBoost::WhileAwayIncomePerSec() const {
    return std::floor(whileAwayIncomePerSec + GetGameBase().mainCurrencyPerSecond * IncomePerSecondPercentage);
}

std::string VaccineBoost::GetInfo() const {
    return Texts::Format("{0}\n{1}", {DescriptionValue(), Texts::Localized("hearts")});
}

std::string VaccineBoost::DescriptionValue() const {
    return Texts::General(WhileAwayIncomePerSec());
}

}  // namespace Tallgrass::Models::Boosters
