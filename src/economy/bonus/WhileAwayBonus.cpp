/*
 * Measures an absence, prices it and pays it, in that order. IsReady stores the time difference,
 * CalculateBonusAmount caps and prices it, and IncreaseMainCurrency applies the multiplier and
 * announces the result. Without a stored difference the amount comes out as zero.
 */
#include "economy/bonus/WhileAwayBonus.h"

#include <chrono>

#include "boosters/MainBoosterManager.h"
#include "boosters/VaccineBoost.h"
#include "core/Clock.h"
#include "game/Game.h"
#include "core/Servarium.h"

namespace Tallgrass::Models::Bonus {
namespace {
constexpr auto MaxAbsence = std::chrono::hours(24);
}

bool WhileAwayBonus::ShouldGiveBonus() const {
    return Servarium::Request<GameBase>()->IsFirstSessionEnded && Servarium::Request<Game>()->GeneratorCount() > 0;
}

bool WhileAwayBonus::IsReady() {
    const GameBase& game = *Servarium::Request<GameBase>();
    // Until the first payment of a run, the absence counts from the previous run's
    // last save, although start-up has saved again since.
    const LocalDateTime reference =
        !isCollected && game.LoadedLastSavedTime ? *game.LoadedLastSavedTime : game.LastSavedDateTime;
    TimeSpan diff = Now() - reference;
    // A clock that was set back would give a negative absence; it counts as none.
    if (diff.count() < 0) diff = TimeSpan::zero();
    dateDiff = diff;
    return TotalSeconds(diff) >= cooldownTime;
}

void WhileAwayBonus::CalculateBonusAmount() {
    TimeSpan diff = dateDiff.value_or(TimeSpan::zero());
    // An absence of 30 hours is paid as 24, that is 86400 seconds.
    if (diff > MaxAbsence) diff = MaxAbsence;
    dateDiff = diff;
    const auto& vaccine = static_cast<const Boosters::VaccineBoost&>(
        Boosters::MainBoosterManager::GetMainBoosterOfType(Boosters::MainBoosterType::Vaccine));
    collectAmount = TotalSeconds(diff) * static_cast<double>(vaccine.WhileAwayIncomePerSec());
}

double WhileAwayBonus::IncreaseMainCurrency() {
    // From now on IsReady measures from the latest save instead of the loaded one.
    isCollected = true;
    if (isMultiplied) collectAmount *= multiplier;
    Collected.Raise(collectAmount);
    return collectAmount;
}

}  // namespace Tallgrass::Models::Bonus
