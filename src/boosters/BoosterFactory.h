#pragma once

#include <memory>

#include "boosters/MainBooster.h"

namespace Tallgrass::Models::Boosters {

// Builds a fresh game's main boosters with their starting values.
class BoosterFactory {
public:
    // Nothing for a value outside the enumeration.
    static std::unique_ptr<MainBooster> CreateMainBoosterOfType(MainBoosterType type);
};

}  // namespace Tallgrass::Models::Boosters
