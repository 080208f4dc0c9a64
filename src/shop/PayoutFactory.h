#pragma once

#include "shop/IPayoutFactory.h"

namespace Tallgrass::Models::Shop {

// Every payout kind by its catalog name.
class PayoutFactory final : public IPayoutFactory {
public:
    // Logs and returns nothing for an unknown kind; a missing description is a
    // programming error and throws.
    std::unique_ptr<PayoutBase> CreatePayout(const PayoutData* payoutData) override;
};

}  // namespace Tallgrass::Models::Shop
