#include "economy/DataTableCheck.h"

#include "common/DataErrorMessages.h"
#include "economy/EconomyFixture.h"
#include "economy/EnvironmentBuilder.h"
#include "economy/GeneratorBuilder.h"

namespace {

using Tallgrass::DataErrorList;
using Tallgrass::DataErrors;
using Tallgrass::Testing::Messages;
using Tallgrass::Testing::TestResources;
using Strings = std::vector<std::string>;

const std::string GeneratorHeader = "Name,BaseCost,BaseIncome,CostMultiplier,RequiredLevel\n";
const std::string EnvironmentHeader = "Name,AnimalCount,RequiredLevels,Cost\n";

class DataTableCheckTest : public Tallgrass::Testing::TallgrassTest {};

// Start-up reads the generator table through the builder: a bad value in one row does
// not hide the next one, and the builder keeps nothing of a broken table.
TEST_F(DataTableCheckTest, TwoBadValuesInOneTableAreBothReported) {
    // B is the second row, so its BaseCost is at 3:2, and D's RequiredLevel is at 5:5. Home's 4
    // slots match the 4 rows, which keeps the environment table out of the expected list.
    TestResources resources({{"GeneratorData.csv", GeneratorHeader + "A,1,1,1.5,1\nB,x2,1,1.5,1\nC,3,1,1.5,1\nD,4,1,1.5,-4"},
                             {"EnvironmentData.csv", EnvironmentHeader + "Home,4,1,0"}});
    resources.Register();
    const Strings expected{"GeneratorData.csv:3:2: \"x2\" is not a number (column \"BaseCost\")",
                           "GeneratorData.csv:5:5: \"-4\" is not a whole number from 0 to 65535 (column \"RequiredLevel\")"};
    // The second attempt must throw the same list. It would pass silently if the first failure had
    // left the table marked as loaded.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        try {
            Tallgrass::Models::GeneratorBuilder::EnsureLoaded();
            FAIL() << "accepted";
        } catch (const DataErrorList& list) {
            // Messages works on a DataErrors, so the caught list is added to an empty one first.
            DataErrors errors;
            errors.Add(list);
            EXPECT_EQ(Messages(errors), expected);
        }
    }
    DataErrors errors;
    // After two failed loads the check still reports both faults, this time by filling errors
    // instead of throwing.
    Tallgrass::Models::CheckDataTables(errors);
    EXPECT_EQ(Messages(errors), expected);
}

// The environment table's slots are measured against the generator rows as the
// designer wrote them, so a fault there neither hides nor causes a slot fault.
TEST_F(DataTableCheckTest, TheSlotsAreCheckedAgainstTheGeneratorRowsAsWritten) {
    // B has a bad number and C stops after three values, yet both still count as rows, so there
    // are 4 to fill.
    const std::string generators = GeneratorHeader + "A,1,1,1.5,1\nB,x2,1,1.5,1\nC,3,1\nD,4,1,1.5,1";
    const std::string badB = "GeneratorData.csv:3:2: \"x2\" is not a number (column \"BaseCost\")";
    const std::string shortC = "GeneratorData.csv:4:4: \"\" is missing: the row has 3 of 5 values (column \"CostMultiplier\")";
    // In the first case 1 + 3 slots fill the 4 rows exactly. In the second, Home takes all 4 and
    // Far's 1 makes 5, which is reported; End would make 6 but is named for its cost alone. In the
    // third there is no row count to measure against, so Home's 9 passes and the cost is still
    // checked.
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        Strings messages;
    } cases[] = {
        {"slots fill the rows", {{"GeneratorData.csv", generators}, {"EnvironmentData.csv", EnvironmentHeader + "Home,1,1,0\nFar,3,2,9"}},
         {badB, shortC}},
        {"one row too many, blamed once",
         {{"GeneratorData.csv", generators}, {"EnvironmentData.csv", EnvironmentHeader + "Home,4,1,0\nFar,1,2,9\nEnd,1,3,-9"}},
         {badB, shortC,
          "EnvironmentData.csv:3:2: \"1\" takes the animal slots to 5, but GeneratorData has only 4 rows (column \"AnimalCount\")",
          "EnvironmentData.csv:4:4: \"-9\" is negative (column \"Cost\")"}},
        {"no generator table", {{"EnvironmentData.csv", EnvironmentHeader + "Home,9,1,x"}},
         {"EnvironmentData.csv:2:4: \"x\" is not a whole number (column \"Cost\")"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestResources resources(c.files);
        resources.Register();
        DataErrors errors;
        Tallgrass::Models::CheckDataTables(errors);
        Strings messages = Messages(errors);
        // The missing-resource message is matched in part and then taken off the front, so the
        // remaining messages can be compared whole. The assertion keeps front() from being called
        // on an empty list.
        if (!c.files.contains("GeneratorData.csv")) {
            ASSERT_FALSE(messages.empty());
            EXPECT_NE(messages.front().find("\"GeneratorData\": no such resource"), std::string::npos) << messages.front();
            messages.erase(messages.begin());
        }
        EXPECT_EQ(messages, c.messages);
    }
}

// Tables that read well but would break play: each value at fault is named at its
// place, and the shipped tables' kind of values passes.
TEST_F(DataTableCheckTest, ValuesThatWouldBreakPlayAreRefusedAtTheirPlace) {
    // The tables also hold values on the limits, which must pass: an income of 1e15, a multiplier
    // of 10, and a cost, income and level of 0. One row can give several messages, in column
    // order, as B does for its income and its multiplier. In the areas case 1 + 0 + 1 + 1 slots
    // stay within the 3 rows, so the slot check adds nothing.
    struct Case {
        const char* what;
        std::string generators;
        std::string environments;
        Strings messages;
    } cases[] = {
        {"incomes and multipliers", GeneratorHeader + "A,1,1e38,1.1,1\nB,1,-5,1,1\nC,1,1e15,0.5,1\nD,1,1,10.5,1\nE,0,0,10,0",
         EnvironmentHeader + "Home,5,1,0",
         {"GeneratorData.csv:2:3: \"1e38\" is above 1e15, past which a played game's hearts overflow (column \"BaseIncome\")",
          "GeneratorData.csv:3:3: \"-5\" is negative (column \"BaseIncome\")",
          "GeneratorData.csv:3:4: \"1\" is not above 1: upgrades would never cost more (column \"CostMultiplier\")",
          "GeneratorData.csv:4:4: \"0.5\" is not above 1: upgrades would never cost more (column \"CostMultiplier\")",
          "GeneratorData.csv:5:4: \"10.5\" is above 10, past which the prices of the top levels overflow (column "
          "\"CostMultiplier\")"}},
        {"areas", GeneratorHeader + "A,1,1,1.1,1\nB,1,1,1.1,1\nC,1,1,1.1,1",
         EnvironmentHeader + "Home,1,1,0\nEmpty,0,2,5\nHome,1,-3,5\nFar,1,3,x",
         {"EnvironmentData.csv:3:2: \"0\" is no animal: an area holds at least one (column \"AnimalCount\")",
          "EnvironmentData.csv:4:1: \"Home\" is a repeated area name (column \"Name\")",
          "EnvironmentData.csv:4:3: \"-3\" is negative (column \"RequiredLevels\")",
          "EnvironmentData.csv:5:4: \"x\" is not a whole number (column \"Cost\")"}},
        {"no area", GeneratorHeader + "A,1,1,1.1,1", "Name,AnimalCount,RequiredLevels,Cost",
         {"EnvironmentData.csv: has no area: the farm needs at least one row"}},
        // Two billion slots are reported, not made.
        {"too many slots", GeneratorHeader + "A,1,1,1.1,1", EnvironmentHeader + "Home,2000000000,1,0",
         {"EnvironmentData.csv:2:2: \"2000000000\" takes the animal slots to 2000000000, but GeneratorData has only 1 "
          "rows (column \"AnimalCount\")"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestResources resources({{"GeneratorData.csv", c.generators}, {"EnvironmentData.csv", c.environments}});
        resources.Register();
        DataErrors errors;
        Tallgrass::Models::CheckDataTables(errors);
        // Comparing the whole list also catches an extra message, which is how the values on the
        // limits are shown to be accepted.
        EXPECT_EQ(Messages(errors), c.messages);
    }
}

}  // namespace
