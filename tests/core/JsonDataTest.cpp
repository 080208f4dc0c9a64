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
    EXPECT_EQ(ParseJsonData<nlohmann::ordered_json>("{\"b\":1,\"a\":2}", "x.json").begin().key(), "b");
}

}  // namespace
}  // namespace Tallgrass
