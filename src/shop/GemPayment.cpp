/*
 * Checks a gem price against the game's second currency, and deducts it only when the balance
 * covers it.
 */
#include "shop/GemPayment.h"

#include "game/GameBase.h"
#include "core/Servarium.h"

namespace Tallgrass::Models::Shop {

bool GemPayment::CanAfford() { return Servarium::Request<GameBase>()->SecCurrency() >= amount; }

bool GemPayment::Pay() {
    if (!CanAfford()) return false;
    Servarium::Request<GameBase>()->DecreaseSecondCurrency(*this);
    return true;
}

}  // namespace Tallgrass::Models::Shop
