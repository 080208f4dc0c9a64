#pragma once

#include <string>

#include "core/CurrencyInterfaces.h"
#include "shop/PayoutBase.h"

namespace Tallgrass::Models::Shop {

// Adds the gem count written in its data.
class GemPayout : public PayoutBase, public ISecondCurrencyIncreaser {
public:
    explicit GemPayout(const PayoutData& payoutData) : GemPayout(payoutData, "GemPayout is used") {}

    void Use(bool firstTimeUsed) override;
    std::int32_t IncreaserSeconCurrency() override;

protected:
    GemPayout(const PayoutData& payoutData, std::string usedLogText)
        : PayoutBase(payoutData), logText(std::move(usedLogText)) {}

private:
    std::string logText;
};

// The same payout under the name of a once-only purchase.
class OneTimeGemPayout : public GemPayout {
public:
    explicit OneTimeGemPayout(const PayoutData& payoutData) : GemPayout(payoutData, "OneTimeGemPayout is used") {}
};

}  // namespace Tallgrass::Models::Shop
