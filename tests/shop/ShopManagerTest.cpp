/*
 * Checks how a ShopManager turns a catalog into products, finds them by id and keeps the list of
 * those that need updates. Most tests build their own shop through ShopWith, which puts a test
 * catalog in place of the game's resources; one reads the game's own shop instead. Expiry is
 * driven by moving the test clock and raising AppPaused, with no frame updates in between.
 */
#include "shop/ShopManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "game/GameControllerBase.h"
#include "shop/ExpirableShopProduct.h"
#include "shop/ShopTest.h"

namespace Tallgrass::Models::Shop {
namespace {

class ShopManagerTest : public Testing::ShopTest {};

// Gives a product costing 5 gems with a one-hour time jump. The extra text is pasted right after
// the payouts array, so it must start with a comma.
std::string Product(const std::string& id, const std::string& extra = "") {
    return R"({"Id": ")" + id + R"(", "PaymentMethod": {"Amount": 5}, "Payouts": [{"Type": "TimeJump", "Data": "1:00"}])" +
           extra + "}";
}

TEST_F(ShopManagerTest, ProductsKeepCatalogOrderAndOnlyChangingOnesAreUpdatable) {
    // D leaves out UpdateFrequency, which has to read as None, the same as having no updates at
    // all.
    ShopManager& manager = ShopWith("[" + Product("A", R"(, "UpdateFrequency": 0)") + "," +
                                    Product("B", R"(, "UpdateFrequency": 2)") + "," +
                                    Product("C", R"(, "UpdateFrequency": 1)") + "," + Product("D") + "]");
    const auto& products = manager.NonStoreProductCatalog();
    ASSERT_EQ(products.size(), 4u);
    std::vector<std::string> ids;
    for (ShopProduct* product : products) ids.push_back(product->Id());
    EXPECT_EQ(ids, (std::vector<std::string>{"A", "B", "C", "D"}));
    // Compares pointers, so the updatable list must hold the very objects of the catalog list, in
    // the same order. Frequencies 1 and 2 both qualify; 0 and a missing key do not.
    EXPECT_EQ(manager.UpdatableProducts(), (std::vector<IUpdatable*>{products[1], products[2]}));
    EXPECT_EQ(products[3]->UpdateFrequency(), ProductUpdateFrequency::None);
    EXPECT_EQ(manager.GetNonStoreProduct("B"), products[1]);
    // An unknown id yields null and a log entry instead of an exception.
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
        // A kind is added when it differs from the one before, so a run of equal kinds collapses
        // to one entry. A kind that came back after another would be added again and fail the
        // comparison, which therefore also checks that the cards are grouped.
        if (kinds.empty() || kinds.back() != kind) kinds.push_back(kind);
        if (auto* expirable = dynamic_cast<const ExpirableShopProduct*>(product)) special = expirable;
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"Multiplier", "TimeJump", "Special", "Gem"}));
    ASSERT_NE(special, nullptr);
    // Holds while the shipped end date lies ahead of the game's clock, yet not so far that the
    // offer counts as Infinite.
    EXPECT_EQ(special->ExpireState(), ExpireState::NonExpired);
    // The 50 gems of a new game buy something, and not everything.
    int affordable = 0;
    for (ShopProduct* product : game->Shop().NonStoreProductCatalog()) affordable += product->CanUse() ? 1 : 0;
    EXPECT_GT(affordable, 0);
    EXPECT_LT(affordable, static_cast<int>(game->Shop().NonStoreProductCatalog().size()));
}

// The countdown runs on frames; a clock moved on while the app was in the background
// (or the device's date set forward) is seen when the app returns.
TEST_F(ShopManagerTest, AnOfferWhoseEndPassedWhileInTheBackgroundExpiresOnReturn) {
    using namespace std::chrono;
    const std::string soon = CatalogDate(clock.Now() + hours(1));
    const std::string later = CatalogDate(clock.Now() + hours(24 * 10));
    // An end 1001 days away is far enough to be treated as Infinite, unlike the ten days of the
    // offer before.
    const std::string farOff = CatalogDate(clock.Now() + hours(24 * 1001));
    ShopManager& manager = ShopWith("[" + Product("Special-Soon", R"(, "UpdateFrequency": 2, "ExpireDate": ")" + soon + "\"") +
                                    "," + Product("Special-Later", R"(, "UpdateFrequency": 2, "ExpireDate": ")" + later + "\"") +
                                    "," + Product("Special-Far", R"(, "UpdateFrequency": 2, "ExpireDate": ")" + farOff + "\"") +
                                    "]");
    // Casting to a reference throws std::bad_cast if the product is of another type, so this also
    // checks that an ExpireDate yields an ExpirableShopProduct.
    auto& soonOffer = dynamic_cast<ExpirableShopProduct&>(*manager.GetNonStoreProduct("Special-Soon"));
    auto& laterOffer = dynamic_cast<ExpirableShopProduct&>(*manager.GetNonStoreProduct("Special-Later"));
    auto& farOffer = dynamic_cast<ExpirableShopProduct&>(*manager.GetNonStoreProduct("Special-Far"));
    ASSERT_EQ(soonOffer.ExpireState(), ExpireState::NonExpired);
    ASSERT_EQ(farOffer.ExpireState(), ExpireState::Infinite);
    int updates = 0;
    soonOffer.Updated.Subscribe([&](ShopProduct&) { ++updates; });

    GameControllerBase::AppPaused.Raise(true);
    // Two hours pass on the clock alone, beyond the one hour the first offer had left. Its expiry
    // can then come from the resume event raised next.
    clock.Advance(2 * 3600);
    GameControllerBase::AppPaused.Raise(false);
    EXPECT_EQ(soonOffer.ExpireState(), ExpireState::Expired);
    EXPECT_EQ(updates, 1) << "its card hears of it once, and goes";
    EXPECT_FALSE(soonOffer.ShouldUpdate());
    EXPECT_EQ(soonOffer.UpdateFrequency(), ProductUpdateFrequency::Notify);
    // The expired offer has left the list. The far-off one stays in it even while Infinite.
    EXPECT_EQ(manager.UpdatableProducts(), (std::vector<IUpdatable*>{&laterOffer, &farOffer}));
    // Ten days less two hours is 856800 seconds. The tolerance of one second covers the fraction
    // that is lost when the end is written as a date in whole seconds.
    EXPECT_NEAR(laterOffer.CurrentTime(), 24 * 10 * 3600.0 - 2 * 3600.0, 1.0) << "counts down from the clock";

    // A year on, the far-off offer has passed too.
    GameControllerBase::AppPaused.Raise(true);
    // Adds 1095 days, which passes both the ten-day and the 1001-day end.
    clock.Advance(3 * 365 * 24 * 3600.0);
    GameControllerBase::AppPaused.Raise(false);
    EXPECT_EQ(laterOffer.ExpireState(), ExpireState::Expired);
    EXPECT_EQ(farOffer.ExpireState(), ExpireState::Expired);
    EXPECT_TRUE(manager.UpdatableProducts().empty());
    // A further resume with nothing left to expire must not raise Updated on the first offer
    // again.
    GameControllerBase::AppPaused.Raise(false);
    EXPECT_EQ(updates, 1);
}

}  // namespace
}  // namespace Tallgrass::Models::Shop
