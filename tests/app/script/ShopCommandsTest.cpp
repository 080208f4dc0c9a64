/*
 * Buys shop products by script and reads gems, boosters and the catalog back from the state lines.
 * One test follows a multiplier through a purchase, a relaunch and a purchase that is refused; the
 * other checks each product's expiry and whether it can be bought. Both start from the new game of
 * a fresh data directory.
 */
#include <gtest/gtest.h>

#include "common/ScriptTest.h"

namespace {

using nlohmann::json;
using Tallgrass::Testing::ScriptTest;

class ShopCommandsTest : public ScriptTest {};

TEST_F(ShopCommandsTest, AMultiplierProductIsPaidInGemsAndItsBoosterOutlivesARelaunch) {
    // The refused purchase fails the script; the state after it still shows it changed nothing.
    options.flags.push_back("--keep-going");
    const auto lines = Run(
        "model plant 0 0\nmodel shop use Multiplier-2x-4h\nstate\nseconds 10\nrestart\nstate\n"
        "model gems 5\nmodel shop use Multiplier-4x-2h\nstate\n");
    ASSERT_EQ(status, 2);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["gems"], 40);
    EXPECT_EQ(lines[0]["multiplier"], 2);
    ASSERT_EQ(lines[0]["sideBoosters"].size(), 1u);
    EXPECT_EQ(lines[0]["sideBoosters"][0]["type"], "Multiplier-2");
    // Four hours are 4 * 3600 = 14400 seconds, and no time has passed since the purchase.
    EXPECT_DOUBLE_EQ(lines[0]["sideBoosters"][0]["remaining"].get<double>(), 14400.0);

    EXPECT_EQ(lines[1]["multiplier"], 2);
    ASSERT_EQ(lines[1]["sideBoosters"].size(), 1u);
    // Ten seconds were played before the relaunch, which leaves about 14390.
    EXPECT_NEAR(lines[1]["sideBoosters"][0]["remaining"].get<double>(), 14390.0, 1.0);

    // Too few gems: nothing changes.
    json before = lines[1];
    json after = lines[2];
    EXPECT_EQ(after["gems"], 5);
    EXPECT_EQ(after["multiplier"], before["multiplier"]);
    // No time runs between these two states, so even the remaining seconds must be equal.
    EXPECT_EQ(after["sideBoosters"], before["sideBoosters"]);
    EXPECT_NE(errors.find("script:8: Multiplier-4x-2h costs more gems than there are"), std::string::npos) << errors;
}

TEST_F(ShopCommandsTest, TheStateListsTheCatalogWithPricesAndTheOffersCountdown) {
    const auto lines = Run("state\n");
    ASSERT_EQ(status, 0);
    const json& shop = lines[0]["shop"];
    ASSERT_TRUE(shop.is_array());
    // Guards against a catalog without the special offer, for which the loop would otherwise pass.
    bool sawSpecial = false;
    for (const json& product : shop) {
        if (product["id"] == "Special-Harvest") {
            sawSpecial = true;
            EXPECT_EQ(product["expireState"], "NonExpired");
            EXPECT_GT(product["remaining"].get<double>(), 0);
        } else {
            EXPECT_TRUE(product["expireState"].is_null());
        }
        // A new game can pay for a product priced at 50 gems and not for one above that.
        EXPECT_EQ(product["canUse"], product["price"].get<int>() <= 50);
    }
    EXPECT_TRUE(sawSpecial);
    Run("model shop use Nothing\n");
    EXPECT_EQ(status, 2);
}

}  // namespace
