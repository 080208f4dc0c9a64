/*
 * Exercises single products against a live game: what they cost, what their payouts do and how an
 * offer runs out. Products are built by hand instead of from a catalog, with PayoutFactory turning
 * type and data texts into payouts. Use takes the price and runs the payouts, and the tests read
 * the result from the game's currencies, multiplier and boosters. The expiry tests move the test
 * clock, and look into the updatable list of the game's own shop.
 */
#include "shop/ShopProduct.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "boosters/TimedSideBoost.h"
#include "shop/ExpirableShopProduct.h"
#include "shop/GemPayment.h"
#include "shop/GemPayout.h"
#include "shop/MultiplierPayout.h"
#include "shop/PayoutFactory.h"
#include "shop/ShopTest.h"
#include "shop/TimeJumpPayout.h"

namespace Tallgrass::Models::Shop {
namespace {

class ShopProductTest : public Testing::ShopTest {
protected:
    // Adds the payouts in the order given, which is the order they are meant to run in. A price of
    // 0 works here although the catalog reader refuses it.
    std::unique_ptr<ShopProduct> Product(std::int32_t price, std::initializer_list<PayoutData> payouts) {
        auto product = std::make_unique<ShopProduct>("P", std::make_shared<GemPayment>(price), ProductUpdateFrequency::None);
        for (const PayoutData& data : payouts) product->AddPayout(factory.CreatePayout(&data));
        return product;
    }
    // Makes an offer ending the given time from now; a negative span gives one that is already
    // over.
    std::unique_ptr<ExpirableShopProduct> Expiring(TimeSpan ahead) {
        return std::make_unique<ExpirableShopProduct>("Special-Test", std::make_shared<GemPayment>(1),
                                                      ProductUpdateFrequency::Update, CatalogDate(clock.Now() + ahead));
    }
    // Looks up a booster by a key such as "Multiplier-2". Null means either that no booster has
    // this key or that the one found is not a TimedSideBoost.
    Boosters::TimedSideBoost* Running(const std::string& type) {
        auto it = game->SideBoosterDict.find(type);
        return it == game->SideBoosterDict.end() ? nullptr : dynamic_cast<Boosters::TimedSideBoost*>(it->second);
    }

    PayoutFactory factory;
};

using std::chrono::hours;
using std::chrono::seconds;

TEST_F(ShopProductTest, AnExpiryIsFarOffRunningOrPast) {
    // The border between Infinite and NonExpired lies between 999 and 1001 days. Past it there is
    // no countdown, so the remaining time reads 0 instead of a large number.
    auto far = Expiring(hours(24 * 1001));
    EXPECT_EQ(far->ExpireState(), ExpireState::Infinite);
    EXPECT_FALSE(far->ShouldUpdate());
    EXPECT_EQ(far->CurrentTime(), 0.0);

    auto near = Expiring(hours(24 * 999));
    EXPECT_EQ(near->ExpireState(), ExpireState::NonExpired);
    EXPECT_TRUE(near->ShouldUpdate());
    EXPECT_DOUBLE_EQ(near->CurrentTime(), 999 * 86400.0);

    auto past = Expiring(-seconds(1));
    EXPECT_EQ(past->ExpireState(), ExpireState::Expired);
    // Asking for updates must not bring an expired offer back to life.
    past->SetShouldUpdate(true);
    EXPECT_FALSE(past->ShouldUpdate());
    EXPECT_EQ(past->ExpireState(), ExpireState::Expired);
}

TEST_F(ShopProductTest, TheLastHalfSecondEndsTheOfferWithOneUpdate) {
    auto product = Expiring(seconds(1));
    int updates = 0;
    ScopedConnection counted = product->Updated.Subscribe([&](ShopProduct&) { ++updates; });
    clock.Advance(0.5);
    product->SetShouldUpdate(true);  // re-synchronised with the clock
    ASSERT_DOUBLE_EQ(product->CurrentTime(), 0.5);
    // Has to refer to the shop's own list and not to a copy, because the search after Update
    // expects the removal to show through it.
    const auto& updatable = game->Shop().UpdatableProducts();
    ASSERT_NE(std::find(updatable.begin(), updatable.end(), product.get()), updatable.end());

    // The step of one second is longer than the half second left, so the countdown overshoots its
    // end. The offer must still expire, leave the list and raise Updated exactly once.
    product->Update(1.0f);
    EXPECT_EQ(product->ExpireState(), ExpireState::Expired);
    EXPECT_EQ(product->UpdateFrequency(), ProductUpdateFrequency::Notify);
    EXPECT_EQ(std::find(updatable.begin(), updatable.end(), product.get()), updatable.end());
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(product->ShouldUpdate());
    // The test owns the product, so the game must not keep a pointer to it after the test returns.
    game->RemoveUpdatable(product.get());
}

TEST_F(ShopProductTest, ATimeJumpPaysTheFlooredBaseIncomeOfItsDuration) {
    // The income is floored before it is multiplied: 12 times 3600 seconds is 43200, where 12.9
    // would give 46440. The multiplier of 3 is set to show that it does not count, as it would
    // triple the sum.
    game->mainCurrencyPerSecond = 12.9f;
    game->multiplier = 3;
    auto product = Product(0, {{"TimeJump", "1:00"}});
    const double before = game->MainCurrency();
    product->Use(true);
    EXPECT_DOUBLE_EQ(game->MainCurrency() - before, 43200.0);
}

TEST_F(ShopProductTest, AMultiplierStartsOnceAndLaterPurchasesOnlyAddTime) {
    auto product = Product(1, {{"Multiplier", "4:00-2"}});
    product->Use(true);
    // The booster is dereferenced below, so a missing one has to end the test here.
    ASSERT_NE(Running("Multiplier-2"), nullptr);
    EXPECT_EQ(game->multiplier, 2);
    EXPECT_FLOAT_EQ(Running("Multiplier-2")->CurrentUsingTime(), 14400.0f);
    // The second purchase adds another 4 hours, 14400 seconds, to the running booster, making
    // 28800. The game's multiplier stays 2; applying it again would give 4.
    product->Use(true);
    EXPECT_EQ(game->multiplier, 2);
    EXPECT_FLOAT_EQ(Running("Multiplier-2")->CurrentUsingTime(), 28800.0f);
    EXPECT_TRUE(log.Contains("MultiplierPayout used with this settings: multiplier => 2, seconds => 14400"));
}

TEST_F(ShopProductTest, OnePriceIsTakenForAllPayoutsInTheirOrder) {
    game->mainCurrencyPerSecond = 2;
    // The balance equals the price. Paying 30 leaves 0 and the gem payout brings it to 25, which
    // shows one charge for two payouts. The jump adds 2 per second over 7200 seconds, 14400 in
    // all.
    game->secCurrency = 30;
    auto product = Product(30, {{"Gem", "25"}, {"TimeJump", "2:00"}});
    ASSERT_TRUE(product->CanUse()) << "exactly the price suffices";
    const double hearts = game->MainCurrency();
    product->Use(true);
    EXPECT_EQ(game->SecCurrency(), 25);
    EXPECT_DOUBLE_EQ(game->MainCurrency() - hearts, 14400.0);
    EXPECT_TRUE(log.Contains("GemPayout is used"));
}

TEST_F(ShopProductTest, ALaterUseTakesThePriceButPaysNothing) {
    game->mainCurrencyPerSecond = 2;
    auto product = Product(10, {{"Gem", "25"}, {"TimeJump", "2:00"}, {"Multiplier", "1:00-4"}});
    const double hearts = game->MainCurrency();
    // With false the price of 10 still goes, taking the 50 gems of a new game to 40, but the gem,
    // time jump and multiplier payouts are all skipped.
    product->Use(false);
    EXPECT_EQ(game->SecCurrency(), 40);
    EXPECT_EQ(game->MainCurrency(), hearts);
    EXPECT_EQ(game->multiplier, 1);
}

TEST_F(ShopProductTest, WithoutEnoughGemsNothingHappens) {
    game->secCurrency = 9;
    auto product = Product(10, {{"Gem", "25"}});
    EXPECT_FALSE(product->CanUse());
    // Use checks the balance itself: called in spite of CanUse being false, it takes no gems and
    // pays none out.
    product->Use(true);
    EXPECT_EQ(game->SecCurrency(), 9);
    // A null payment is allowed when a product is built; the price text then falls back to a
    // placeholder.
    ShopProduct free("Free", nullptr, ProductUpdateFrequency::None);
    EXPECT_FALSE(free.CanUse()) << "a product without a price cannot be used from the shop";
    EXPECT_EQ(free.PriceString(), "$ --");
}

TEST_F(ShopProductTest, AnUnknownPayoutKindIsLoggedAndLeftOut) {
    PayoutData unknown{"Hearts", "5"};
    // An unknown type is treated as a data matter, logged and answered with null, while a null
    // argument throws.
    EXPECT_EQ(factory.CreatePayout(&unknown), nullptr);
    EXPECT_TRUE(log.Contains("PayoutFactory::CreatePayout(): Undefined payout type!"));
    EXPECT_THROW(factory.CreatePayout(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace Tallgrass::Models::Shop
