/*
 * Pays out by handing itself to the game as the currency increaser.
 */
#include "boosters/InstantSideBoost.h"

#include "game/GameBase.h"

namespace Tallgrass::Models::Boosters {

void InstantSideBoost::Use() { GetGameBase().IncreaseMainCurrency(*this); }

}  // namespace Tallgrass::Models::Boosters
