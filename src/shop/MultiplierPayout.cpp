/*
 * Applies a multiplier payout by finding the timed side booster its data names, setting the
 * duration and then starting it. Data "1:30-2" means 5400 seconds on "Multiplier-2".
 */
#include "shop/MultiplierPayout.h"

#include <memory>

#include "boosters/SideBoosterManager.h"
#include "boosters/TimedSideBoost.h"
#include "core/Log.h"
#include "shop/PayoutDataCheck.h"

namespace Tallgrass::Models::Shop {

void MultiplierPayout::Use(bool firstTimeUsed) {
    if (!firstTimeUsed) return;
    // The catalog reader has already refused data that does not parse.
    auto parts = ParseMultiplierData(data);
    if (!parts) return;
    Log::Info(logPrefix + parts->multiplierName + ", seconds => " + std::to_string(static_cast<long long>(parts->seconds)));
    auto booster = std::dynamic_pointer_cast<Boosters::TimedSideBoost>(
        Boosters::SideBoosterManager::GetSideBoosterOfType("Multiplier-" + parts->multiplierName));
    // Null when no such booster exists or it is not a timed one; nothing is granted then.
    if (!booster) return;
    booster->SetTime(parts->seconds);
    booster->Use();
}

}  // namespace Tallgrass::Models::Shop
