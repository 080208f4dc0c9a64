/*
 * Checks how amounts read in scientific notation and what selects the notation. FormatCurrency
 * follows the notation it is passed; without one it follows the registered NumberDisplay, or uses
 * suffixes when none is registered. SetNotation changes that choice and raises Changed, and
 * NotationName and NotationNamed turn a notation into a name and back.
 */
#include "core/NumberDisplay.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/TallgrassTest.h"
#include "core/Extensions.h"

namespace Tallgrass::Helpers {
namespace {

using Extensions::FormatCurrency;

TEST(ScientificNotation, KeepsTwoDecimalsTruncatedAboveTheSuffixesThreshold) {
    struct Case {
        double amount;
        const char* text;
    };
    const Case cases[] = {
        {12.7, "12"},         {9999.9, "9999"},      {-9999, "-9999"},      {10000, "1.00e4"},
        {12345, "1.23e4"},    {999999, "9.99e5"},    {1.2e6, "1.20e6"},     {1.999999e6, "1.99e6"},
        {1.23e15, "1.23e15"}, {4.56e18, "4.56e18"},  {1e21, "1.00e21"},     {-2.5e9, "-2.50e9"},
        {std::numeric_limits<double>::max(), "1.79e308"},
    };
    // Amounts under 10000 stay whole numbers in this notation too. Above that the decimals are
    // cut, so 999999 gives 9.99e5 and not 1.00e6, and the exponent has neither a plus sign nor
    // padding.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(FormatCurrency(c.amount, NumberNotation::Scientific), c.text);
    }
    EXPECT_EQ(FormatCurrency(std::numeric_limits<double>::quiet_NaN(), NumberNotation::Scientific), "NaN");
    EXPECT_EQ(FormatCurrency(std::numeric_limits<double>::infinity(), NumberNotation::Scientific), "Infinity");
}

class NumberDisplayTest : public Testing::TallgrassTest {};

TEST_F(NumberDisplayTest, TheRegisteredChoiceDecidesHowEveryAmountIsWritten) {
    EXPECT_EQ(FormatCurrency(1.2e6), "1.2M");  // nothing registered: the suffixes
    NumberDisplay display;
    Servarium::Register<NumberDisplay>(&display);
    EXPECT_EQ(FormatCurrency(1.2e6), "1.2M");
    display.SetNotation(NumberNotation::Scientific);
    EXPECT_EQ(FormatCurrency(1.2e6), "1.20e6");
    // A notation passed by the caller wins over the registered display, which is still set to
    // scientific here.
    EXPECT_EQ(FormatCurrency(1.2e6, NumberNotation::Suffixes), "1.2M");
    Servarium::Unregister<NumberDisplay>(&display);
    EXPECT_EQ(FormatCurrency(1.2e6), "1.2M");
}

TEST_F(NumberDisplayTest, ChangedIsRaisedOnlyWhenTheNotationChanges) {
    NumberDisplay display;
    int raised = 0;
    // Changed belongs to the class, not to this display, so it outlives the test. The scoped
    // connection is declared after `raised` and thus destroyed before it, leaving no handler that
    // refers to a dead local.
    const ScopedConnection connection = NumberDisplay::Changed.Subscribe([&raised] { ++raised; });
    // A new display already uses suffixes, so this call changes nothing and must stay silent.
    display.SetNotation(NumberNotation::Suffixes);
    EXPECT_EQ(raised, 0);
    display.SetNotation(NumberNotation::Scientific);
    display.SetNotation(NumberNotation::Scientific);
    EXPECT_EQ(raised, 1);
    display.SetNotation(NumberNotation::Suffixes);
    EXPECT_EQ(raised, 2);
}

TEST(NotationNames, ReadBackWhatTheyWriteAndRefuseOthers) {
    for (const NumberNotation notation : {NumberNotation::Suffixes, NumberNotation::Scientific})
        EXPECT_EQ(NotationNamed(NotationName(notation)), notation);
    // Names must match exactly: other capitals, shortened forms and the empty name give no
    // notation.
    for (const char* name : {"", "Scientific", "sci", "suffix"}) EXPECT_EQ(NotationNamed(name), std::nullopt) << name;
}

}  // namespace
}  // namespace Tallgrass::Helpers
