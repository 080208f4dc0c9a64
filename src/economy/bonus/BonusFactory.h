#pragma once

#include <memory>

#include "economy/bonus/Bonus.h"
#include "economy/bonus/BonusType.h"

namespace Tallgrass::Models::Bonus {

class BonusFactory {
public:
    // Nothing (logged) for a value outside the enumeration.
    static std::unique_ptr<Bonus> Create(BonusType bonusType);
};

}  // namespace Tallgrass::Models::Bonus
