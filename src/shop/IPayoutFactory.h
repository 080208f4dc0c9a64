#pragma once

#include <memory>

#include "shop/PayoutBase.h"

namespace Tallgrass::Models::Shop {

class IPayoutFactory {
public:
    virtual ~IPayoutFactory() = default;
    // Nothing for a kind it does not know.
    virtual std::unique_ptr<PayoutBase> CreatePayout(const PayoutData* payoutData) = 0;
};

}  // namespace Tallgrass::Models::Shop
