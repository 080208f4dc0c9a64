/*
 * Checks the text a data error builds from its parts and that the parts can be read back
 * unchanged. Long values are shortened in the message only.
 */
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
    // An error about the whole resource has no place: the message goes straight from name to
    // reason, and the line is 0.
    const Tallgrass::DataError whole("EnvironmentData.csv", "no column \"Cost\"");
    EXPECT_STREQ(whole.what(), "EnvironmentData.csv: no column \"Cost\"");
    EXPECT_EQ(whole.Line(), 0);
}

// A broken file can put a whole line where a word belongs; the message shows its start.
TEST(DataErrorTest, TheMessageQuotesAtMost80CharactersOfTheValue) {
    const std::string e = "\u00e9";  // two bytes, one character
    struct Case {
        std::string value;
        std::string quoted;
    };
    // 80 characters stay whole and the 81st brings an ellipsis. The last case cuts 100 two-byte
    // characters to 80, which is 160 bytes, so a count of bytes would fail.
    const Case cases[] = {
        {std::string(80, 'x'), std::string(80, 'x')},
        {std::string(81, 'x'), std::string(80, 'x') + "\u2026"},
        {[&] { std::string t; for (int i = 0; i < 100; ++i) t += e; return t; }(),
         [&] { std::string t; for (int i = 0; i < 80; ++i) t += e; return t + "\u2026"; }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const Tallgrass::DataError error("GeneratorData.csv", 2, 1, c.value, "is a repeated name");
        EXPECT_EQ(error.what(), "GeneratorData.csv:2:1: \"" + c.quoted + "\" is a repeated name");
        // The full value stays available to callers.
        EXPECT_EQ(error.Value(), c.value);
    }
}

}  // namespace
