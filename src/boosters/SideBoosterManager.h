#pragma once

#include <memory>
#include <string>

#include "boosters/SideBoosterBase.h"

namespace Tallgrass::Models::Boosters {

// The one way to obtain a side booster.
class SideBoosterManager {
public:
    // The running booster of that type, or a new one from the factory that joins the
    // game only if it is a timed booster and gets used. Nothing for an unknown type.
    static std::shared_ptr<SideBoosterBase> GetSideBoosterOfType(const std::string& type);
};

}  // namespace Tallgrass::Models::Boosters
