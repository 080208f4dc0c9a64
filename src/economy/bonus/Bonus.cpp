/*
 * Provides the default payout step, which announces the current amount to listeners.
 */
#include "economy/bonus/Bonus.h"

namespace Tallgrass::Models::Bonus {

double Bonus::IncreaseMainCurrency() {
    Collected.Raise(CollectAmount());
    return 0;
}

}  // namespace Tallgrass::Models::Bonus
