/*
 * Builds a product from its record and fills it with the factory's payouts in record order, which
 * is also the order in which they are later applied. The factory is borrowed and starts out null,
 * so SetFactory must come before building a record that has payouts.
 */
#include "shop/ProductBuilder.h"

#include "shop/ExpirableShopProduct.h"

namespace Tallgrass::Models::Shop {

std::unique_ptr<ShopProduct> ProductBuilder::BuildProduct(const IProductData& productData) {
    std::unique_ptr<ShopProduct> product;
    if (productData.ExpireDate().empty())
        product = std::make_unique<ShopProduct>(productData.Id(), productData.PaymentMethod(),
                                                productData.UpdateFrequency());
    else
        product = std::make_unique<ExpirableShopProduct>(productData.Id(), productData.PaymentMethod(),
                                                         productData.UpdateFrequency(), productData.ExpireDate());
    for (const PayoutData& payoutData : productData.Payouts()) {
        if (auto payout = factory->CreatePayout(&payoutData)) product->AddPayout(std::move(payout));
    }
    return product;
}

}  // namespace Tallgrass::Models::Shop
