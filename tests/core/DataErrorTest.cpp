#include "core/DataError.h"

#include "common/TallgrassTest.h"

namespace {

TEST(DataErrorTest, NamesThePlaceAndTheValue) {
    const Tallgrass::DataError error("GeneratorData.csv", 12, 3, "abc", "is not a number (column \"BaseCost\")");
    EXPECT_STREQ(error.what(), "GeneratorData.csv:12:3: \"abc\" is not a number (column \"BaseCost\")");
    EXPECT_EQ(error.Resource(), "GeneratorData.csv");
    EXPECT_EQ(error.Line(), 12);
    EXPECT_EQ(error.Column(), 3);
    EXPECT_EQ(error.Value(), "abc");
    const Tallgrass::DataError whole("EnvironmentData.csv", "no column \"Cost\"");
    EXPECT_STREQ(whole.what(), "EnvironmentData.csv: no column \"Cost\"");
    EXPECT_EQ(whole.Line(), 0);
}

}  // namespace
