/*
 * Checks how rows of the generator table become records, looked up by index or by name, and how
 * BuildGenerator hands a record to a creator and returns the creator's result. The table is read
 * at the first use and then kept, so the resources must be registered before that.
 */
#include "economy/GeneratorBuilder.h"

#include "economy/EconomyFixture.h"

namespace {

using Tallgrass::Models::GeneratorBaseCtorParams;
using Tallgrass::Models::GeneratorBuilder;

class GeneratorBuilderTest : public Tallgrass::Testing::TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        resources.Register();
    }
    Tallgrass::Testing::TestResources resources{{{"GeneratorData.csv", Tallgrass::Testing::FixtureGeneratorData}}};
};

// The record a creator receives, copied out.
GeneratorBaseCtorParams Copy(const GeneratorBaseCtorParams& params) { return params; }

TEST_F(GeneratorBuilderTest, EveryRowBecomesARecordAtLevelOneOfFiftyWithOneSecondProduction) {
    // Indices start at 0, so 1 is row B.
    const auto b = GeneratorBuilder::BuildGenerator(1, Copy);
    EXPECT_EQ(b.Name, "B");
    // The float literal matters: 10.7 as a double differs from the stored float and would not
    // compare equal.
    EXPECT_EQ(b.BaseCost, 10.7f);
    EXPECT_EQ(b.BaseIncome, 3.0f);
    EXPECT_EQ(b.CostMultiplier, 1.15f);
    EXPECT_EQ(b.Level, 1);
    EXPECT_EQ(b.MaxLevel, 50);
    EXPECT_EQ(b.RequiredTimeForProduction, 1.0f);
    EXPECT_EQ(GeneratorBuilder::BuildGenerator("G", Copy).Name, "G");
    EXPECT_EQ(GeneratorBuilder::RowCount(), 7);
}

TEST_F(GeneratorBuilderTest, AnUnknownRowIsLoggedAndBuildsNothing) {
    auto creator = [](const GeneratorBaseCtorParams& params) { return std::make_unique<std::string>(params.Name); };
    // Seven rows have the indices 0 to 6, so 7 is the first one past the end. Names are matched by
    // case, so "a" does not find A. The creator returns a pointer, which makes a failed build show
    // as null.
    EXPECT_EQ(GeneratorBuilder::BuildGenerator(7, creator), nullptr);
    EXPECT_EQ(GeneratorBuilder::BuildGenerator(-1, creator), nullptr);
    EXPECT_EQ(GeneratorBuilder::BuildGenerator("a", creator), nullptr);
    EXPECT_TRUE(log.Contains("There is no generator at this index : 7  Max index is 7"));
    EXPECT_TRUE(log.Contains("There is no generator at this index : -1  Max index is 7"));
    EXPECT_TRUE(log.Contains("There is no generator with this name : a"));
}

TEST_F(GeneratorBuilderTest, TheTableIsReadOncePerRun) {
    EXPECT_EQ(GeneratorBuilder::RowCount(), 7);
    // The new file has one row, so a count that is still 7 comes from the table in memory.
    resources.Write("GeneratorData.csv", "Name,BaseCost,BaseIncome,CostMultiplier,RequiredLevel\nA,1,1,1.5,1");
    EXPECT_EQ(GeneratorBuilder::RowCount(), 7);
}

}  // namespace
