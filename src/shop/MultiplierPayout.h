#pragma once

#include <string>

#include "shop/PayoutBase.h"

namespace Tallgrass::Models::Shop {

// Starts, or lengthens, a timed income multiplier: data "H:MM-N" gives the duration
// and the side booster "Multiplier-N".
class MultiplierPayout : public PayoutBase {
public:
    explicit MultiplierPayout(const PayoutData& payoutData)
        : MultiplierPayout(payoutData, "MultiplierPayout used with this settings: multiplier => ") {}

    void Use(bool firstTimeUsed) override;

protected:
    MultiplierPayout(const PayoutData& payoutData, std::string usedLogPrefix)
        : PayoutBase(payoutData), logPrefix(std::move(usedLogPrefix)) {}

private:
    std::string logPrefix;
};

// The same payout under the name of a once-only purchase.
class OneTimeMultiplierPayout : public MultiplierPayout {
public:
    explicit OneTimeMultiplierPayout(const PayoutData& payoutData)
        : MultiplierPayout(payoutData, "OneTimeMultiplierPayout used with this settings: multiplier => ") {}
};

}  // namespace Tallgrass::Models::Shop
