/*
 * Keeps one table from type key to maker function and runs the maker on each request, so two
 * requests for one key give two separate objects. Creation and the known-type check read the same
 * table and cannot disagree.
 */
#include "boosters/SideBoosterFactory.h"

#include <functional>
#include <map>

#include "boosters/InstantHeartBoost.h"
#include "boosters/InstantTimeJumpBoost.h"
#include "boosters/MultiplierBoost.h"
#include "core/Log.h"

namespace Tallgrass::Models::Boosters {
namespace {

using Maker = std::function<std::shared_ptr<SideBoosterBase>()>;

Maker Multiplier(std::int32_t factor, float time) {
    // Captured by value, because the maker runs long after this call has returned.
    return [factor, time] { return std::make_shared<MultiplierBoost>(factor, time); };
}

// The shop sets the time of its multipliers before using them; the zeros are never run.
const std::map<std::string, Maker>& Kinds() {
    // Built on the first call and kept for later ones. "Van" has the factor and time of
    // "Multiplier-2" but its own key, so the two count as separate boosters and can run together.
    static const std::map<std::string, Maker> kinds = {
        {"Multiplier-2", Multiplier(2, 60)},
        {"Multiplier-4", Multiplier(4, 120)},
        {"Multiplier-8", Multiplier(8, 30)},
        {"Multiplier-10", Multiplier(10, 0)},
        {"Multiplier-20", Multiplier(20, 0)},
        {"Multiplier-50", Multiplier(50, 0)},
        {"Van", [] { return std::make_shared<MultiplierBoost>(2, "Van", 60.0f); }},
        {"Ship", [] { return std::make_shared<InstantHeartBoost>("Ship"); }},
        {"Tractor", [] { return std::make_shared<InstantTimeJumpBoost>(480.0f, "Tractor"); }},
    };
    return kinds;
}

}  // namespace

std::shared_ptr<SideBoosterBase> SideBoosterFactory::CreateSideBooster(const std::string& type) {
    auto it = Kinds().find(type);
    if (it == Kinds().end()) {
        Log::Error("SideBoosterFactory::StartMultiplierBoost(): Undefined multiplier type! Type : " + type);
        return nullptr;
    }
    return it->second();
}

bool SideBoosterFactory::IsKnownType(const std::string& type) { return Kinds().contains(type); }

}  // namespace Tallgrass::Models::Boosters
