/*
 * Declares a gem price that is both the payment a product holds and the decreaser handed to the
 * game.
 */
#pragma once

#include <cstdint>

#include "core/CurrencyInterfaces.h"
#include "shop/IPayment.h"

namespace Tallgrass::Models::Shop {

// A price in gems.
class GemPayment : public IPayment, public ISecondCurrencyDecreaser {
public:
    GemPayment() = default;
    explicit GemPayment(std::int32_t price) : amount(price) {}

    std::int32_t Amount() const override { return amount; }
    bool CanAfford() override;
    bool Pay() override;
    // The same figure that CanAfford compares with the balance.
    std::int32_t DecreaseSecondCurrency() override { return amount; }

private:
    std::int32_t amount = 0;
};

}  // namespace Tallgrass::Models::Shop
