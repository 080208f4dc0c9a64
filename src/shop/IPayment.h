#pragma once

#include <cstdint>

namespace Tallgrass::Models::Shop {

// The price of a product.
class IPayment {
public:
    virtual ~IPayment() = default;
    virtual std::int32_t Amount() const = 0;
    virtual bool CanAfford() = 0;
    // Takes the price; false (and nothing taken) when it cannot be afforded.
    virtual bool Pay() = 0;
};

}  // namespace Tallgrass::Models::Shop
