#pragma once

#include <memory>
#include <string>

#include "boosters/SideBoosterBase.h"

namespace Tallgrass::Models::Boosters {

// Every side-booster kind by its type key.
class SideBoosterFactory {
public:
    // A new booster in state Ready, or nothing (logged) for a key it does not know.
    static std::shared_ptr<SideBoosterBase> CreateSideBooster(const std::string& type);
    static bool IsKnownType(const std::string& type);
};

}  // namespace Tallgrass::Models::Boosters
