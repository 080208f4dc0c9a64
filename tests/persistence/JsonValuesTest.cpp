/*
 * Pins down how numbers are turned into JSON and back. Writing must give the exact text listed,
 * with non-finite values as strings, since JSON has no numbers for them. Reading returns an empty
 * optional for a wrong kind or a value out of range, so callers must check before dereferencing.
 */
#include "persistence/JsonValues.h"

#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

namespace {

using namespace Tallgrass::Persistence;

// Compares representations because == treats 0.0 and -0.0 as equal and would miss a lost sign.
std::uint32_t Bits(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

TEST(JsonValuesTest, AFloatIsWrittenInItsShortestTextAndReadsBackToTheSameBits) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {2.8f, "2.8"},
        {30.0f, "30.0"},
        {0.0f, "0.0"},
        {-0.0f, "-0.0"},
        {1.12f, "1.12"},
        {0.1f, "0.1"},
        {22000000000.0f, "22000000000.0"},
        {1e15f, "1e+15"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {inf, "\"Infinity\""},
        {-inf, "\"-Infinity\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Json json = FloatToJson(c.value);
        EXPECT_EQ(json.dump(), c.text);
        // Goes through text as a save file does, so digits lost in writing would show.
        const auto back = FloatFromJson(Json::parse(json.dump()));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(Bits(*back), Bits(c.value));
    }
    const Json nan = FloatToJson(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(nan.dump(), "\"NaN\"");
    // Checked apart from the table, as a NaN's bits needn't survive.
    EXPECT_TRUE(std::isnan(*FloatFromJson(nan)));
}

TEST(JsonValuesTest, ADoubleKeepsItsDecimalPointAndItsNonFiniteTexts) {
    EXPECT_EQ(DoubleToJson(30.0).dump(), "30.0");
    EXPECT_EQ(DoubleToJson(113.330078125).dump(), "113.330078125");
    EXPECT_EQ(DoubleToJson(-std::numeric_limits<double>::infinity()).dump(), "\"-Infinity\"");
    // A whole number without a decimal point is still accepted as a double.
    EXPECT_EQ(*DoubleFromJson(Json(30)), 30.0);
}

TEST(JsonValuesTest, ReadingRefusesWhatTheLibraryWouldConvertSilently) {
    EXPECT_FALSE(FloatFromJson(Json("2.8")).has_value());
    EXPECT_FALSE(FloatFromJson(Json(true)).has_value());
    // The largest float is about 3.4e38, so 1e39 is refused rather than read as infinity.
    EXPECT_FALSE(FloatFromJson(Json(1e39)).has_value());
    EXPECT_FALSE(FloatFromJson(Json(nullptr)).has_value());
    EXPECT_FALSE(IntegerFromJson<std::int32_t>(Json(2.5)).has_value());
    EXPECT_FALSE(IntegerFromJson<std::int32_t>(Json(5000000000LL)).has_value());
    EXPECT_FALSE(IntegerFromJson<std::uint16_t>(Json(-1)).has_value());
    EXPECT_FALSE(IntegerFromJson<std::uint16_t>(Json(65536)).has_value());
    // A plain cast to a signed 64-bit integer would turn this value into -1.
    EXPECT_FALSE(IntegerFromJson<std::int64_t>(Json(std::numeric_limits<std::uint64_t>::max())).has_value());
    EXPECT_FALSE(IntegerFromJson<std::int32_t>(Json("7")).has_value());
    // The limits themselves are accepted: 65535 passes where 65536 failed.
    EXPECT_EQ(*IntegerFromJson<std::uint16_t>(Json(65535)), 65535);
    EXPECT_EQ(*IntegerFromJson<std::int32_t>(Json(-2147483648LL)), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(*IntegerFromJson<std::int64_t>(Json::parse("9223372036854775807")),
              std::numeric_limits<std::int64_t>::max());
}

}  // namespace
