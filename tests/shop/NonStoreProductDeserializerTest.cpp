/*
 * Feeds catalog texts to NonStoreProductDeserializer::Parse and checks the records or faults that
 * come out. Called with a text and a file name, Parse stops a broken catalog with a DataError;
 * given a DataErrors as well, it collects the faults there and still returns the sound products. A
 * fault inside a product is placed at that product's opening brace, so the line breaks and indents
 * in the test texts are part of what is checked.
 */
#include "shop/NonStoreProductDeserializer.h"

#include <gtest/gtest.h>

#include <string>

#include "common/DataErrorMessages.h"
#include "common/TallgrassTest.h"
#include "core/DataError.h"

namespace Tallgrass::Models::Shop {
namespace {

class NonStoreProductDeserializerTest : public Testing::TallgrassTest {};

// The catalog also holds an "Extra" key that no check looks at; its presence must not make Parse
// refuse the product.
TEST_F(NonStoreProductDeserializerTest, ReadsEveryKeyOfAProduct) {
    const auto records = NonStoreProductDeserializer::Parse(
        R"([{"Id": "Special-Spring", "PaymentMethod": {"Amount": 12}, "UpdateFrequency": 2,
            "ExpireDate": "01.04.2027 10:00:00", "Extra": true,
            "Payouts": [{"Type": "Multiplier", "Data": "4:00-2"}, {"Type": "Gem", "Data": "3"}]}])",
        "NonStoreProductCatalog.json");
    // ASSERT ends the test here on a wrong count, since indexing records[0] below would run past
    // an empty vector.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Id(), "Special-Spring");
    EXPECT_EQ(records[0].PaymentMethod()->Amount(), 12);
    // The number 2 in the text becomes the Update enumerator, while the expiry on the next line
    // stays the very text of the catalog and is not turned into a date.
    EXPECT_EQ(records[0].UpdateFrequency(), ProductUpdateFrequency::Update);
    EXPECT_EQ(records[0].ExpireDate(), "01.04.2027 10:00:00");
    ASSERT_EQ(records[0].Payouts().size(), 2u);
    EXPECT_EQ(records[0].Payouts()[1].Type, "Gem");
    EXPECT_EQ(records[0].Payouts()[1].Data, "3");
}

TEST_F(NonStoreProductDeserializerTest, ABrokenCatalogIsRefusedNamingTheFileTheProductAndItsPlace) {
    // Stands before the product under test in every catalog of the loop. That makes the tested one
    // number 2, the "#2" used when it has no Id to be named by, and gives the duplicate case an
    // earlier "Good" to collide with.
    const std::string good = R"({"Id": "Good", "PaymentMethod": {"Amount": 1}, "Payouts": []})";
    // Wraps payouts in a product that is otherwise valid, so that a refusal can come from the
    // payout alone.
    auto with = [](const std::string& payouts) {
        return R"({"Id": "Bad", "PaymentMethod": {"Amount": 1}, "Payouts": [)" + payouts + "]}";
    };
    struct Case {
        std::string product;
        std::string expected;
    };
    // Each entry pairs a product with a fragment of the message it must cause. Payouts are counted
    // from 1 in messages. Some values fail by a narrow margin or a single part: 8761:00 is one
    // hour over the limit, and 1:-30 would still add up to 30 minutes but is refused for its
    // negative part. 0:99999999 shows that minutes count towards the limit too, being over 1.6
    // million hours.
    const Case cases[] = {
        {R"({"PaymentMethod": {"Amount": 1}, "Payouts": []})", "\"#2\" product has no text \"Id\""},
        {R"({"Id": "Bad", "Payouts": []})", "\"Bad\" has no object \"PaymentMethod\""},
        {R"({"Id": "Bad", "PaymentMethod": {"Amount": 1}})", "\"Bad\" has no array \"Payouts\""},
        {R"({"Id": "Bad", "PaymentMethod": {"Amount": 2.5}, "Payouts": []})", "without an integer \"Amount\""},
        {R"({"Id": "Bad", "PaymentMethod": {"Amount": 5000000000}, "Payouts": []})", "outside the 32-bit range"},
        {R"({"Id": "Good", "PaymentMethod": {"Amount": 1}, "Payouts": []})", "\"Good\" is the id of an earlier product"},
        {with(R"({"Type": "Gem", "Data": "ten"})"), "\"Bad\" has a payout 1 (\"Gem\") whose \"Data\" \"ten\" is not a whole"},
        {with(R"({"Type": "Multiplier", "Data": "4:00"})"), "needs a duration and a multiplier joined by '-'"},
        {with(R"({"Type": "TimeJump", "Data": "4"})"), "is not a duration of hours and minutes"},
        {with(R"({"Type": "OneTimeMultiplier", "Data": "4:00-3"})"), "names a multiplier the game does not have"},
        {with(R"({"Type": "Gem"})"), "without text \"Type\" and \"Data\""},
        // Values that read but would break play.
        {R"({"Id": "Bad", "PaymentMethod": {"Amount": 0}, "Payouts": []})", "not a positive number of gems"},
        {R"({"Id": "Bad", "PaymentMethod": {"Amount": -10}, "Payouts": []})", "not a positive number of gems"},
        {with(R"({"Type": "OneTimeGem", "Data": "-5"})"), "\"-5\" is a negative number of gems"},
        {with(R"({"Type": "TimeJump", "Data": "-1:00"})"), "\"-1:00\" is a negative duration"},
        {with(R"({"Type": "TimeJump", "Data": "1:-30"})"), "\"1:-30\" is a negative duration"},
        {with(R"({"Type": "TimeJump", "Data": "999999:00"})"), "is longer than 8760 hours"},
        {with(R"({"Type": "Multiplier", "Data": "8761:00-2"})"), "is longer than 8760 hours"},
        {with(R"({"Type": "Multiplier", "Data": "0:99999999-2"})"), "is longer than 8760 hours"},
        {R"({"Id": "Bad", "PaymentMethod": {"Amount": 1}, "Payouts": [], "ExpireDate": "2027-01-01"})",
         "is not \"dd.MM.yyyy HH:mm:ss\""},
        {R"({"Id": "Bad", "PaymentMethod": {"Amount": 1}, "Payouts": [], "UpdateFrequency": 3})", "not 0, 1 or 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        try {
            NonStoreProductDeserializer::Parse("[\n  " + good + ",\n  " + c.product + "\n]", "Catalog.json");
            // Reached when Parse returns without throwing; without it a wrongly accepted product
            // would pass unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const DataError& error) {
            EXPECT_EQ(error.Resource(), "Catalog.json");
            EXPECT_EQ(error.Line(), 3);
            EXPECT_EQ(error.Column(), 3);
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
}

// The limits themselves are allowed: a price of 1, a duration of exactly 8760 hours, a duration of
// zero and a payout of zero gems. Zero is thus refused as a price but not as a payout.
TEST_F(NonStoreProductDeserializerTest, TheBoundsOfUsableValuesAreRead) {
    const auto records = NonStoreProductDeserializer::Parse(
        R"([{"Id": "Edge", "PaymentMethod": {"Amount": 1}, "Payouts": [{"Type": "TimeJump", "Data": "8760:00"},
            {"Type": "Multiplier", "Data": "0:00-2"}, {"Type": "Gem", "Data": "0"}]}])",
        "NonStoreProductCatalog.json");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Payouts().size(), 3u);
}

TEST_F(NonStoreProductDeserializerTest, ACatalogThatIsNoArrayOrNoJsonIsRefused) {
    // This is valid JSON, but its top level is an object instead of an array.
    EXPECT_THROW(NonStoreProductDeserializer::Parse(R"({"Id": "A"})", "Catalog.json"), DataError);
    try {
        NonStoreProductDeserializer::Parse("[\n  {\"Id\": }\n]", "Catalog.json");
        ADD_FAILURE() << "accepted";
    } catch (const DataError& error) {
        // For malformed JSON the error carries the line of the syntax fault, here the second,
        // where "Id" has no value.
        EXPECT_EQ(error.Line(), 2);
    }
}

// A broken product hides neither the next product's faults nor its own other faults;
// the products without a fault are still read.
TEST_F(NonStoreProductDeserializerTest, EveryFaultOfTheCatalogIsReported) {
    const std::string catalog = R"([
  {"Id": "A", "PaymentMethod": {"Amount": 2.5}, "Payouts": [{"Type": "Gem", "Data": "ten"}, {"Type": "Gem", "Data": "1"}]},
  {"Id": "Good", "PaymentMethod": {"Amount": 1}, "Payouts": []},
  {"Id": "A", "PaymentMethod": {"Amount": 1}, "Payouts": [], "UpdateFrequency": 7}
])";
    DataErrors errors;
    const auto records = NonStoreProductDeserializer::Parse(catalog, "Catalog.json", errors);
    // Faults are listed in catalog order, and within a product the price comes before the payouts.
    // The second "A" counts as a duplicate although the first was itself rejected, so an id is
    // taken even by a broken product. The valid second payout of the first "A" adds no message.
    EXPECT_EQ(Testing::Messages(errors),
              (std::vector<std::string>{
                  "Catalog.json:2:3: \"A\" has a \"PaymentMethod\" without an integer \"Amount\"",
                  "Catalog.json:2:3: \"A\" has a payout 1 (\"Gem\") whose \"Data\" \"ten\" is not a whole number of gems",
                  "Catalog.json:4:3: \"A\" is the id of an earlier product too; ids must be unique",
                  "Catalog.json:4:3: \"A\" has an \"UpdateFrequency\" that is not 0, 1 or 2",
              }));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Id(), "Good");
}

}  // namespace
}  // namespace Tallgrass::Models::Shop
