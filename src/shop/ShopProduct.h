#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/CurrencyInterfaces.h"
#include "core/Event.h"
#include "shop/IPayment.h"
#include "shop/PayoutBase.h"
#include "shop/ProductUpdateFrequency.h"

namespace Tallgrass::Models::Shop {

// Something the shop sells: a price, what it pays out, and whether its card must be
// told about it over time.
class ShopProduct : public IUpdatable {
public:
    // Products that change over time join the shop's and the game's update lists,
    // so the shop must already be registered.
    ShopProduct(std::string id, std::shared_ptr<IPayment> paymentMethod, ProductUpdateFrequency updateFrequency);
    ~ShopProduct() override;

    Event<ShopProduct&> Updated;

    bool ShouldUpdate() const override { return shouldUpdate; }
    void SetShouldUpdate(bool value) override { shouldUpdate = value; }
    void Update(float deltaTime) override;

    bool CanUse();
    // Takes the price, then applies every payout in order; nothing when the price
    // cannot be paid.
    void Use(bool firstTimeUsed);

    void AddPayout(std::unique_ptr<PayoutBase> payout) { payouts.push_back(std::move(payout)); }
    void RemovePayout(const PayoutBase* payout);
    const std::vector<std::unique_ptr<PayoutBase>>& Payouts() const { return payouts; }

    const std::string& Id() const { return id; }
    IPayment* PaymentMethod() const { return paymentMethod.get(); }
    std::string PriceString() const { return priceString.empty() ? "$ --" : priceString; }
    void SetPriceString(std::string value) { priceString = std::move(value); }
    ProductUpdateFrequency UpdateFrequency() const { return updateFrequency; }

    std::string Title;

protected:
    std::shared_ptr<IPayment> paymentMethod;
    std::vector<std::unique_ptr<PayoutBase>> payouts;
    std::string id;
    std::string priceString;
    ProductUpdateFrequency updateFrequency;

private:
    bool shouldUpdate = false;
};

}  // namespace Tallgrass::Models::Shop
