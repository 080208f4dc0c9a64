#pragma once

#include <memory>
#include <optional>

#include "boosters/MainBooster.h"

namespace Tallgrass::Models::Boosters {

// Builds a fresh game's main boosters with their starting values.
class BoosterFactory {
public:
    // Nothing for a value outside the enumeration.
    static std::unique_ptr<MainBooster> CreateMainBoosterOfType(MainBoosterType type);
    // What a fresh booster of the type starts with (its top level, say), without making
    // one; nothing for a value outside the enumeration.
    static std::optional<BoosterCtorParams> StartingValues(MainBoosterType type);
};

}  // namespace Tallgrass::Models::Boosters
