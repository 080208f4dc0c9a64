/*
 * Reads environment records from small tables and checks both the good result and the error for a
 * malformed table. ReadEnvironmentRecords needs both tables, because an environment's AnimalCount
 * decides how many generator records it is given. A fault arrives as a thrown DataError whose text
 * starts with the place of the fault. Static state is reset between the malformed cases, since a
 * loaded generator table outlives a single read.
 */
#include "economy/EnvironmentBuilder.h"

#include "economy/EconomyFixture.h"

namespace {

using Tallgrass::DataError;
using Tallgrass::Models::EnvironmentBuilder;
using Tallgrass::Testing::FixtureEnvironmentData;
using Tallgrass::Testing::FixtureGeneratorData;

class EnvironmentBuilderTest : public Tallgrass::Testing::TallgrassTest {};

TEST_F(EnvironmentBuilderTest, TheRecordsFollowTheTableAndOnlyTheFirstIsOpen) {
    Tallgrass::Testing::TestResources resources(
        {{"GeneratorData.csv", FixtureGeneratorData}, {"EnvironmentData.csv", FixtureEnvironmentData}});
    resources.Register();
    const auto records = EnvironmentBuilder::ReadEnvironmentRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Name, "Home");
    // The table has no column for this: the first row starts open and the next one locked.
    EXPECT_TRUE(records[0].IsUnlocked);
    EXPECT_EQ(records[0].GeneratorBases.size(), 3u);
    EXPECT_FALSE(records[1].IsUnlocked);
    EXPECT_EQ(records[1].Cost, 500);
    EXPECT_EQ(records[1].RequiredLevels, 2);
    // Home's 3 and Far's 4 together use all 7 generator rows.
    EXPECT_EQ(records[1].GeneratorBases.size(), 4u);
}

// Each fault of a shipped table stops start-up with one message that names its place.
TEST_F(EnvironmentBuilderTest, MalformedTablesAreReportedAtTheirPlace) {
    const std::string header = "Name,BaseCost,BaseIncome,CostMultiplier,RequiredLevel\n";
    // An empty generators string means that the resource is left out. In the slot case 3 + 5 = 8
    // exceeds the 7 rows. The value 5e2 is refused although it equals 500, because a whole number
    // may not be written with an exponent.
    struct Case {
        const char* what;
        std::string generators;
        std::string environments;
        std::string message;
    } cases[] = {
        {"missing resource", "", FixtureEnvironmentData, "\"GeneratorData\": no such resource in "},
        {"missing column", "Name,BaseCost,CostMultiplier,RequiredLevel\nA,1,1.5,1", FixtureEnvironmentData,
         "GeneratorData.csv:1:1: \"BaseIncome\" is a column the header lacks"},
        {"duplicate name", header + "A,1,1,1.5,1\nB,2,1,1.5,1\nA,3,1,1.5,1", "Name,AnimalCount,RequiredLevels,Cost\nHome,3,1,0",
         "GeneratorData.csv:4:1: \"A\" is a repeated name (column \"Name\")"},
        {"bad value", header + "A,1,1,1.5,1\nB,2,x1,1.5,1", "Name,AnimalCount,RequiredLevels,Cost\nHome,2,1,0",
         "GeneratorData.csv:3:3: \"x1\" is not a number (column \"BaseIncome\")"},
        {"short row", header + "A,1,1,1.5", "Name,AnimalCount,RequiredLevels,Cost\nHome,1,1,0",
         "GeneratorData.csv:2:5: \"\" is missing: the row has 4 of 5 values (column \"RequiredLevel\")"},
        {"too many slots", FixtureGeneratorData, "Name,AnimalCount,RequiredLevels,Cost\nHome,3,1,0\nFar,5,2,500",
         "EnvironmentData.csv:3:2: \"5\" takes the animal slots to 8, but GeneratorData has only 7 rows (column \"AnimalCount\")"},
        {"bad environment value", FixtureGeneratorData, "Name,AnimalCount,RequiredLevels,Cost\nHome,3,1,0\nFar,4,2,5e2",
         "EnvironmentData.csv:3:4: \"5e2\" is not a whole number (column \"Cost\")"},
        {"missing environment column", FixtureGeneratorData, "Name,AnimalCount,Cost\nHome,3,0",
         "EnvironmentData.csv:1:1: \"RequiredLevels\" is a column the header lacks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A generator table that loads is kept for later reads, so without the reset a case could
        // be answered from an earlier case's rows.
        Tallgrass::StaticState::ResetAllForTests();
        std::map<std::string, std::string> files{{"EnvironmentData.csv", c.environments}};
        if (!c.generators.empty()) files["GeneratorData.csv"] = c.generators;
        Tallgrass::Testing::TestResources resources(files);
        resources.Register();
        try {
            EnvironmentBuilder::ReadEnvironmentRecords();
            // ADD_FAILURE lets the loop go on to the next case, where FAIL would leave the test.
            ADD_FAILURE() << "no error";
        } catch (const DataError& error) {
            // Just the start of the text is compared, since the missing-resource message goes on
            // after "in ". A text shorter than expected gives a mismatch, as substr stops at its
            // end.
            EXPECT_EQ(std::string(error.what()).substr(0, c.message.size()), c.message);
        }
    }
}

}  // namespace
