#pragma once

#include <memory>
#include <vector>

#include "boosters/MainBooster.h"

namespace Tallgrass::Models::Boosters {

// Finds the registered game's main boosters and builds a fresh game's set.
class MainBoosterManager {
public:
    static MainBooster& GetMainBoosterOfType(MainBoosterType type);
    static MainBooster& GetMainBoosterOfType(int type);
    // One booster per type, in enumeration order.
    static std::vector<std::unique_ptr<MainBooster>> CreateMainBoosters();
};

}  // namespace Tallgrass::Models::Boosters
