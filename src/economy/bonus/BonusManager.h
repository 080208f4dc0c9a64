#pragma once

#include "economy/bonus/Bonus.h"
#include "economy/bonus/BonusType.h"

namespace Tallgrass::Models::Bonus {

// One bonus object per type for the whole run.
class BonusManager {
public:
    // Creates the bonus on first use; later calls reset its arguments to the defaults.
    // Nothing for an undefined type.
    static Bonus* Get(BonusType bonusType);
    // Drops the bonuses: a new launch in the same process starts a new run.
    static void ResetForNewRun();
};

}  // namespace Tallgrass::Models::Bonus
