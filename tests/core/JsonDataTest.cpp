/*
 * Checks two JSON readers on sound and broken texts. ParseJsonData must turn a parse failure into
 * a DataError that carries the resource's name and the place, while ParseOrderedJson must behave
 * like nlohmann's own parser, down to its exception messages. The second is therefore tested by
 * running the library on the same text and comparing.
 */
#include "core/JsonData.h"

#include <gtest/gtest.h>

namespace Tallgrass {
namespace {

TEST(ParseJsonData, EveryFaultOfTheTextIsADataErrorAtItsPlace) {
    struct Case {
        const char* text;
        int line;
        int column;
    };
    // Found by fuzzing the readers: a number too large to hold escaped as another error.
    const Case cases[] = {
        {"[\n  {\"Id\": 1e999}\n]", 2, 10},
        {"{\n\"a\": 5555E55005}", 2, 6},
        {"[1,\n 2,,]", 2, 4},
        {"", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            (void)ParseJsonData(c.text, "Catalog.json");
            FAIL() << "expected a DataError";
        } catch (const DataError& error) {
            EXPECT_EQ(error.Resource(), "Catalog.json");
            EXPECT_EQ(error.Line(), c.line);
            EXPECT_EQ(error.Column(), c.column);
        }
    }
    // "b" stays first because ordered_json keeps keys as written; the default json type would sort
    // "a" ahead of it.
    EXPECT_EQ(ParseJsonData<nlohmann::ordered_json>("{\"b\":1,\"a\":2}", "x.json").begin().key(), "b");
}

// The linear reader stands in for ordered_json::parse: the same values in the same
// order, the same faults.
TEST(ParseOrderedJson, ReadsWhatTheLibraryReads) {
    const char* texts[] = {
        R"({"b": 1, "a": [true, null, {"z": -2, "y": 1.5e3}], "c": {"": "x"}})",
        R"({"k": 1, "j": 2, "k": 3})",
        R"([[[], {}], [[1]], "\u00e9"])",
        "\xEF\xBB\xBF{\"bom\": 18446744073709551615}",
        "7",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const auto expected = nlohmann::ordered_json::parse(text);
        const auto read = ParseOrderedJson(text);
        EXPECT_EQ(read, expected);
        // Equality treats 1 and 1.0 as the same number; the dumped text tells them apart.
        EXPECT_EQ(read.dump(), expected.dump());
    }
    const char* broken[] = {"{\"a\": }", "[1e999]", "{\"a\": 1} x", ""};
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        // The library runs first, since its message is what the reader must repeat.
        std::string expected;
        try {
            const auto ignored = nlohmann::ordered_json::parse(text);
            ADD_FAILURE() << "the library accepted it";
        } catch (const nlohmann::json::exception& error) {
            expected = error.what();
        }
        try {
            (void)ParseOrderedJson(text);
            ADD_FAILURE() << "accepted";
        } catch (const nlohmann::json::exception& error) {
            EXPECT_EQ(error.what(), expected);
        }
    }
}

}  // namespace
}  // namespace Tallgrass
