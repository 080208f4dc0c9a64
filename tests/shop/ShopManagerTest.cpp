#include "shop/ShopManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "shop/ExpirableShopProduct.h"
#include "shop/ShopTest.h"

namespace Tallgrass::Models::Shop {
namespace {

class ShopManagerTest : public Testing::ShopTest {};

std::string Product(const std::string& id, const std::string& extra = "") {
    return R"({"Id": ")" + id + R"(", "PaymentMethod": {"Amount": 5}, "Payouts": [{"Type": "TimeJump", "Data": "1:00"}])" +
           extra + "}";
}

TEST_F(ShopManagerTest, ProductsKeepCatalogOrderAndOnlyChangingOnesAreUpdatable) {
    ShopManager& manager = ShopWith("[" + Product("A", R"(, "UpdateFrequency": 0)") + "," +
                                    Product("B", R"(, "UpdateFrequency": 2)") + "," +
                                    Product("C", R"(, "UpdateFrequency": 1)") + "," + Product("D") + "]");
    const auto& products = manager.NonStoreProductCatalog();
    ASSERT_EQ(products.size(), 4u);
    std::vector<std::string> ids;
    for (ShopProduct* product : products) ids.push_back(product->Id());
    EXPECT_EQ(ids, (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(manager.UpdatableProducts(), (std::vector<IUpdatable*>{products[1], products[2]}));
    EXPECT_EQ(products[3]->UpdateFrequency(), ProductUpdateFrequency::None);
    EXPECT_EQ(manager.GetNonStoreProduct("B"), products[1]);
    EXPECT_EQ(manager.GetNonStoreProduct("Z"), nullptr);
    EXPECT_TRUE(log.Contains("Shop::GetNonStoreProduct(): Couldn't find product Z"));
}

TEST_F(ShopManagerTest, AnEmptyCatalogGivesAnEmptyShop) {
    ShopManager& manager = ShopWith("[]");
    EXPECT_TRUE(manager.NonStoreProductCatalog().empty());
    EXPECT_TRUE(manager.UpdatableProducts().empty());
}

TEST_F(ShopManagerTest, TheShippedCatalogGivesEveryCardKindAndALiveSpecialOffer) {
    std::vector<std::string> kinds;
    const ExpirableShopProduct* special = nullptr;
    for (ShopProduct* product : game->Shop().NonStoreProductCatalog()) {
        const std::string kind = product->Id().substr(0, product->Id().find('-'));
        if (kinds.empty() || kinds.back() != kind) kinds.push_back(kind);
        if (auto* expirable = dynamic_cast<const ExpirableShopProduct*>(product)) special = expirable;
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"Multiplier", "TimeJump", "Special", "Gem"}));
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->ExpireState(), ExpireState::NonExpired);
    // The 50 gems of a new game buy something, and not everything.
    int affordable = 0;
    for (ShopProduct* product : game->Shop().NonStoreProductCatalog()) affordable += product->CanUse() ? 1 : 0;
    EXPECT_GT(affordable, 0);
    EXPECT_LT(affordable, static_cast<int>(game->Shop().NonStoreProductCatalog().size()));
}

}  // namespace
}  // namespace Tallgrass::Models::Shop
