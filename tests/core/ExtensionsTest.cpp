/*
 * Checks the conversions between numbers, times and texts in Extensions, and the linear mapping of
 * NormalizationHelper. Most tests walk a table or list, with SCOPED_TRACE naming the entry that
 * failed. Texts that cannot be read must end in std::invalid_argument, or in an empty optional
 * from TryConvertToSeconds.
 */
#include "core/Extensions.h"

#include <gtest/gtest.h>

#include <limits>

namespace Tallgrass::Helpers {
namespace {

TEST(FormatCurrency, TruncatesAndPicksTheSuffixByMagnitude) {
    struct Case {
        double amount;
        const char* text;
    };
    const Case cases[] = {
        {12.7, "12"},       {9999.9, "9999"},     {10000, "10.0K"},   {12345, "12.3K"},
        {999999, "999.9K"}, {1000000, "1.0M"},    {1.999999e6, "1.9M"}, {2.5e9, "2.5B"},
        {7.77e12, "7.7T"},  {5e15, "5.0Q"},       {1e18, "1.0aa"},    {1e21, "1.0ab"},
        {2.5e93, "2.5az"},  {1e96, "1.0ba"},      {-12.7, "-12"},     {-9999, "-9999"},
        {0, "0"},
    };
    // Digits are cut, not rounded: 999999 stays 999.9K instead of becoming 1.0M. Letter pairs
    // start at 1e18 and advance every factor of 1000, so 1e93 is 25 steps past aa, giving az, and
    // 1e96 carries over to ba.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(Extensions::FormatCurrency(c.amount), c.text);
    }
}

TEST(FormatCurrency, TheLargestDoubleStaysCompactAndNeverShowsZero) {
    const std::string text = Extensions::FormatCurrency(std::numeric_limits<double>::max());
    // The value is about 179.7 times 1e306, and 1e306 is 96 steps of 1000 past aa: 3 times 26 plus
    // 18, which gives d and s.
    EXPECT_EQ(text, "179.7ds");
    for (double amount = 1e18; amount < 1e308; amount *= 7.3) {
        const std::string t = Extensions::FormatCurrency(amount);
        SCOPED_TRACE(amount);
        // Seven characters hold the longest form: three digits, the point, one decimal and two
        // letters.
        EXPECT_LE(t.size(), 7u);
        EXPECT_NE(t.substr(0, 3), "0.0");
    }
}

TEST(FormatTimer, WritesTheThreeFormats) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The formats without hours leave the hour
    // out rather than writing 62 minutes.
    EXPECT_EQ(Extensions::FormatTimer(3725, "m:s"), "2:5");
    EXPECT_EQ(Extensions::FormatTimer(3725, "mm:ss"), "02:05");
    EXPECT_EQ(Extensions::FormatTimer(3725, "hh:mm:ss"), "01:02:05");
    EXPECT_EQ(Extensions::FormatTimer(360000, "hh:mm:ss"), "100:00:00");
    EXPECT_EQ(Extensions::FormatTimer(59, "hh:mm:ss"), "00:00:59");
}

TEST(ConvertToSeconds, ReadsHoursAndMinutesAndRejectsOtherTexts) {
    EXPECT_EQ(Extensions::ConvertToSeconds("1:30"), 5400.0f);
    EXPECT_EQ(Extensions::ConvertToSeconds("4:00:59"), 14400.0f);  // further parts are ignored
    // More seconds than an int holds, without overflowing on the way.
    EXPECT_EQ(Extensions::ConvertToSeconds("999999:00"), 999999.0f * 3600.0f);
    EXPECT_EQ(Extensions::ConvertToSeconds("0:2147483647"), 2147483647.0f * 60.0f);
    for (const char* bad : {"90", "a:30", "1:", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Extensions::TryConvertToSeconds(bad).has_value());
        EXPECT_THROW(Extensions::ConvertToSeconds(bad), std::invalid_argument);
    }
}

TEST(ParseDateWithCultureInfo, ReadsDayMonthYearAndRejectsOtherShapes) {
    const LocalDateTime date = Extensions::ParseDateWithCultureInfo("31.01.2027 23:59:58");
    EXPECT_EQ(date.ToIsoString(), "2027-01-31T23:59:58");
    // In turn: another order of parts, a month 13, an hour 24, and parts without their leading
    // zeros.
    for (const char* bad : {"2027-01-31 23:59:58", "31.13.2027 10:00:00", "31.01.2027 24:00:00", "1.1.2027 1:00:00"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Extensions::ParseDateWithCultureInfo(bad), std::invalid_argument);
    }
}

TEST(MinMaxNormalization, MapsLinearlyWithoutClamping) {
    // 15 lies one and a half widths into 0 to 10, so the result is 100 + 1.5 * 100 = 250, beyond
    // the target's upper end.
    EXPECT_FLOAT_EQ(NormalizationHelper::MinMaxNormalization(0, 10, 100, 200, 15), 250);
    EXPECT_FLOAT_EQ(NormalizationHelper::MinMaxNormalization(25, 250, 75, 300, 25), 75);
}

}  // namespace
}  // namespace Tallgrass::Helpers
