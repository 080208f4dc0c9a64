/*
 * Holds one catalog product's values between reading and building, with no checks of its own.
 * Setters take their argument by value and move it in, while the id, payouts and date are returned
 * by reference, so those references last no longer than the record.
 */
#pragma once

#include "shop/IProductData.h"

namespace Tallgrass::Models::Shop {

// One record of the product catalog.
class NonStoreProductData final : public IProductData {
public:
    const std::string& Id() const override { return id; }
    void SetId(std::string value) override { id = std::move(value); }
    const std::vector<PayoutData>& Payouts() const override { return payouts; }
    void SetPayouts(std::vector<PayoutData> value) override { payouts = std::move(value); }
    std::shared_ptr<IPayment> PaymentMethod() const override { return paymentMethod; }
    void SetPaymentMethod(std::shared_ptr<IPayment> value) override { paymentMethod = std::move(value); }
    ProductUpdateFrequency UpdateFrequency() const override { return updateFrequency; }
    void SetUpdateFrequency(ProductUpdateFrequency value) override { updateFrequency = value; }
    const std::string& ExpireDate() const override { return expireDate; }
    void SetExpireDate(std::string value) override { expireDate = std::move(value); }

private:
    std::string id;
    std::vector<PayoutData> payouts;
    // Null until set; copies of a record share the one payment object.
    std::shared_ptr<IPayment> paymentMethod;
    // Stays None when the catalog record gives no frequency.
    ProductUpdateFrequency updateFrequency = ProductUpdateFrequency::None;
    std::string expireDate;
};

}  // namespace Tallgrass::Models::Shop
