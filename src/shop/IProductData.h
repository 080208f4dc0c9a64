#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shop/IPayment.h"
#include "shop/PayoutData.h"
#include "shop/ProductUpdateFrequency.h"

namespace Tallgrass::Models::Shop {

// A product as described by data, before it is built.
class IProductData {
public:
    virtual ~IProductData() = default;
    virtual const std::string& Id() const = 0;
    virtual void SetId(std::string value) = 0;
    virtual const std::vector<PayoutData>& Payouts() const = 0;
    virtual void SetPayouts(std::vector<PayoutData> value) = 0;
    virtual std::shared_ptr<IPayment> PaymentMethod() const = 0;
    virtual void SetPaymentMethod(std::shared_ptr<IPayment> value) = 0;
    virtual ProductUpdateFrequency UpdateFrequency() const = 0;
    virtual void SetUpdateFrequency(ProductUpdateFrequency value) = 0;
    // Empty: the product does not expire. Otherwise "dd.MM.yyyy HH:mm:ss", local time.
    virtual const std::string& ExpireDate() const = 0;
    virtual void SetExpireDate(std::string value) = 0;
};

}  // namespace Tallgrass::Models::Shop
