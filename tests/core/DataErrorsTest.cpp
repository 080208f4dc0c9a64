/*
 * Checks how faults found in data are gathered so that reading can go on past the first one.
 * Collect runs a callable and keeps the DataError or ResourceError it throws, Add keeps a fault
 * directly, and ThrowIfAny throws a DataErrorList if faults were kept. The tests read the outcome
 * through Messages, which gives one text for each fault in the kept order.
 */
#include "core/DataErrors.h"

#include <gtest/gtest.h>

#include "common/DataErrorMessages.h"
#include "core/ResourceLoader.h"

namespace Tallgrass {
namespace {

using Testing::Messages;

TEST(DataErrorsTest, CollectKeepsTheFaultAndTheCallerGoesOn) {
    DataErrors errors;
    // A callable with a result gives back an optional, empty after a throw; one that returns void
    // gives a bool instead, false after a throw, as `ran` shows.
    const auto bad = errors.Collect([]() -> int { throw DataError("A.csv", 2, 3, "x", "is not a number"); });
    const auto good = errors.Collect([] { return 7; });
    const bool ran = errors.Collect([] { throw ResourceError("\"B\"", "no such resource"); });
    EXPECT_FALSE(bad.has_value());
    EXPECT_EQ(good, 7);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(errors.Collect([] {}));
    EXPECT_EQ(Messages(errors), (std::vector<std::string>{"A.csv:2:3: \"x\" is not a number", "\"B\": no such resource"}));
}

TEST(DataErrorsTest, TheThrownListReadsAsItsFirstFaultAndCarriesThemAll) {
    DataErrors errors;
    EXPECT_NO_THROW(errors.ThrowIfAny());
    errors.Add(DataError("A.csv", 2, 3, "x", "is not a number"));
    // Built without a line, column or value, so its text goes from the file name straight to the
    // message.
    errors.Add(DataError("B.json", "lacks the key \"level\""));
    try {
        errors.ThrowIfAny();
        FAIL() << "nothing thrown";
    } catch (const DataErrorList& list) {
        EXPECT_STREQ(list.what(), "A.csv:2:3: \"x\" is not a number");
        EXPECT_EQ(list.Resource(), "A.csv");
        EXPECT_EQ(list.Line(), 2);
        EXPECT_EQ(list.Column(), 3);
        EXPECT_EQ(list.Value(), "x");
        ASSERT_EQ(list.Errors().size(), 2u);
        // A list gathered again, as a check that reads a throwing reader does, is not
        // nested but adds each fault.
        DataErrors again;
        again.Add(DataError("C.csv", "first"));
        again.Collect([&] { throw list; });
        EXPECT_EQ(Messages(again), (std::vector<std::string>{"C.csv: first", "A.csv:2:3: \"x\" is not a number",
                                                             "B.json: lacks the key \"level\""}));
    }
}

// A reader finds the shape of a table before its values; the report reads top down.
TEST(DataErrorsTest, FaultsAreKeptFileByFileInTheOrderOfTheirPlaces) {
    DataErrors errors;
    // Files keep the order in which they first appeared, so B.csv precedes A.csv. Within a file
    // the line decides, 2 before 4; a fault without a place comes first, and two at 3:2 stay in
    // the order they were added.
    errors.Add(DataError("B.csv", 4, 1, "x", "is a row"));
    errors.Add(DataError("A.csv", 3, 2, "y", "is late"));
    errors.Add(DataError("B.csv", 2, 5, "z", "is earlier"));
    errors.Add(DataError("A.csv", 3, 2, "y", "is at the same place"));
    errors.Add(DataError("A.csv", "has no place"));
    EXPECT_EQ(Messages(errors), (std::vector<std::string>{
                                    "B.csv:2:5: \"z\" is earlier",
                                    "B.csv:4:1: \"x\" is a row",
                                    "A.csv: has no place",
                                    "A.csv:3:2: \"y\" is late",
                                    "A.csv:3:2: \"y\" is at the same place",
                                }));
}

}  // namespace
}  // namespace Tallgrass
