#pragma once

#include "core/CurrencyInterfaces.h"
#include "shop/PayoutBase.h"

namespace Tallgrass::Models::Shop {

// Pays at once what the base income per second earns in the duration "H:MM".
class TimeJumpPayout : public PayoutBase, public IMainCurrencyIncreaser {
public:
    explicit TimeJumpPayout(const PayoutData& payoutData) : PayoutBase(payoutData) {}

    void Use(bool firstTimeUsed) override;
    double IncreaseMainCurrency() override { return GetIncome(); }
    double GetIncome() const;
};

}  // namespace Tallgrass::Models::Shop
