/*
 * Keeps the starting numbers of each main booster type and builds the matching subclass from them.
 * Creation reads the same table that callers can query alone, so the two cannot disagree.
 */
#include "boosters/BoosterFactory.h"

#include "boosters/FoodBoost.h"
#include "boosters/PettingBooster.h"
#include "boosters/VaccineBoost.h"

namespace Tallgrass::Models::Boosters {

std::optional<BoosterCtorParams> BoosterFactory::StartingValues(MainBoosterType type) {
    using Services::Audio::SoundType;
    switch (type) {
        // By position: base cost 500, multiplier 2.8, upgrade cost 500, level 1 of 50, cool-down
        // 300, use 10, not passive.
        case MainBoosterType::Food: return BoosterCtorParams{type, SoundType::None, 500, 2.8f, 500, 1, 50, 300, 10, false, 0};
        case MainBoosterType::Petting:
            return BoosterCtorParams{type, SoundType::None, 750, 2.8f, 750, 1, 50, 140, 5, false, 0};
        case MainBoosterType::Vaccine:
            // Passive, so both times stay 0 and the booster never joins the update list.
            return BoosterCtorParams{type, SoundType::None, 1000, 2.85f, 1000, 1, 50, 0, 0, true, 2.2f};
    }
    return std::nullopt;
}

std::unique_ptr<MainBooster> BoosterFactory::CreateMainBoosterOfType(MainBoosterType type) {
    const auto params = StartingValues(type);
    if (!params) return nullptr;
    switch (type) {
        case MainBoosterType::Food: return std::make_unique<FoodBoost>(*params);
        case MainBoosterType::Petting: return std::make_unique<PettingBooster>(*params);
        case MainBoosterType::Vaccine: return std::make_unique<VaccineBoost>(*params);
    }
    return nullptr;
}

}  // namespace Tallgrass::Models::Boosters
