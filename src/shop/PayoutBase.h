#pragma once

#include <string>

#include "shop/PayoutData.h"

namespace Tallgrass::Models::Shop {

// What using a product grants, one part at a time. Every kind grants nothing when the
// use is not the first one.
class PayoutBase {
public:
    explicit PayoutBase(const PayoutData& payoutData) : type(payoutData.Type), data(payoutData.Data) {}
    virtual ~PayoutBase() = default;

    virtual void Use(bool firstTimeUsed) = 0;

    const std::string& Type() const { return type; }
    const std::string& Data() const { return data; }

protected:
    std::string type;
    std::string data;
};

}  // namespace Tallgrass::Models::Shop
