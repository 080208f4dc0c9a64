/*
 * Interface for building an owned ShopProduct from its data, with the payout factory supplied
 * separately through a raw pointer.
 */
#pragma once

#include <memory>

#include "shop/IProductData.h"
#include "shop/ShopProduct.h"

namespace Tallgrass::Models::Shop {

class IPayoutFactory;

class IProductBuilder {
public:
    virtual ~IProductBuilder() = default;
    virtual void SetFactory(IPayoutFactory* factory) = 0;
    virtual std::unique_ptr<ShopProduct> BuildProduct(const IProductData& productData) = 0;
};

}  // namespace Tallgrass::Models::Shop
