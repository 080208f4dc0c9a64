#pragma once

#include "shop/IPayoutFactory.h"
#include "shop/IProductBuilder.h"

namespace Tallgrass::Models::Shop {

// Turns a product record into a product, with an expiry when the record has one.
class ProductBuilder final : public IProductBuilder {
public:
    void SetFactory(IPayoutFactory* payoutFactory) override { factory = payoutFactory; }
    std::unique_ptr<ShopProduct> BuildProduct(const IProductData& productData) override;

private:
    IPayoutFactory* factory = nullptr;
};

}  // namespace Tallgrass::Models::Shop
