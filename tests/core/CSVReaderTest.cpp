/*
 * Pins down how CSV text becomes a table, how its cells are read as numbers and how faults are
 * worded. Faults of shape come up while parsing, faults of value only when a getter reads the
 * cell. Both steps have a form that throws and a form that collects into a `DataErrors`, and the
 * tests cover the two side by side. Messages start with resource, line and column, so changing a
 * test text can shift the expected numbers.
 */
#include "core/CSVReader.h"

#include <clocale>

#include "common/DataErrorMessages.h"
#include "common/TallgrassTest.h"

namespace {

using Tallgrass::DataError;
using Tallgrass::DataErrors;
using Tallgrass::Testing::Messages;
using Tallgrass::TextResource;
using Tallgrass::Helpers::CSVReader;
using Tallgrass::Helpers::CSVTable;

// Uses the throwing form; "T.csv" is the name that the expected messages begin with.
CSVTable Parse(const std::string& text) { return CSVReader::Parse(TextResource{"T", "T.csv", text}); }

TEST(CSVReaderTest, TrailingCommasAndCarriageReturnsDoNotChangeTheTable) {
    // A spreadsheet program starts the file with a UTF-8 byte-order mark.
    const char* texts[] = {"Name,Cost\nDog,10\nCat,60", "Name,Cost,,\r\nDog,10,\r\nCat,60\r", "Name,Cost\r\nDog,10\r\nCat,60",
                           "\xEF\xBB\xBFName,Cost\r\nDog,10\r\nCat,60"};
    // Each spelling must give the same two columns and two rows, so empty cells at the end of a
    // line do not become columns.
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const CSVTable table = Parse(text);
        ASSERT_EQ(table.columns.size(), 2u);
        EXPECT_EQ(table.Column("Name").values, (std::vector<std::string>{"Dog", "Cat"}));
        EXPECT_EQ(table.Column("Cost").values, (std::vector<std::string>{"10", "60"}));
        // The index counts from 1, as the columns in messages do.
        EXPECT_EQ(table.Column("Cost").index, 2);
        EXPECT_EQ(table.rowCount, 2u);
    }
}

TEST(CSVReaderTest, NumbersUseAPointWhateverTheMachinesLocale) {
    // A machine whose own separator is a comma must still read 1.15.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // A copy is needed because a later setlocale call may overwrite the string behind the returned
    // pointer.
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // Spaces around a number, an exponent and a leading plus are accepted: " -2.5e1" reads as -25
    // and "+7" as 7.
    const CSVTable table = Parse("CostMultiplier,Level\n1.15, 12 \n -2.5e1,+7");
    EXPECT_EQ(table.Float("CostMultiplier", 0), 1.15f);
    EXPECT_EQ(table.Float("CostMultiplier", 1), -25.0f);
    EXPECT_EQ(table.UInt16("Level", 0), 12);
    EXPECT_EQ(table.Int32("Level", 1), 7);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(CSVReaderTest, ABadValueIsReportedAtItsLineAndColumn) {
    const CSVTable table = Parse("Name,Level,BaseCost\nDog,1,10\nCat,2,abc");
    try {
        table.Float("BaseCost", 1);
        FAIL();
    } catch (const DataError& error) {
        EXPECT_STREQ(error.what(), "T.csv:3:3: \"abc\" is not a number (column \"BaseCost\")");
    }
}

TEST(CSVReaderTest, ValuesThatAreNotInvariantNumbersAreRefused) {
    // Besides malformed text this holds words for infinity and NaN, a hexadecimal number and 1e99,
    // which is too large for a float.
    const char* floats[] = {"abc", "1;5", "inf", "nan", "", " ", "1.2.3", "1e", "0x10", "1e99"};
    for (const char* text : floats) {
        SCOPED_TRACE(text);
        // The second column keeps the row from being an empty line when the value is "", so the
        // getter is what refuses it.
        const CSVTable table = Parse(std::string("Value,Other\n") + text + ",x");
        EXPECT_THROW(table.Float("Value", 0), DataError);
    }
    // One below and one above the 16-bit range, then a fraction and a word; "1.0" is refused
    // although its value is whole.
    const char* shorts[] = {"-1", "65536", "1.0", "ten"};
    for (const char* text : shorts) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Parse(std::string("Value\n") + text).UInt16("Value", 0), DataError);
    }
}

TEST(CSVReaderTest, MalformedTablesAreRefusedWithTheirPlace) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"Name,Cost\nDog", "T.csv:2:2: \"\" is missing: the row has 1 of 2 values (column \"Cost\")"},
        {"Name,Cost\nDog,,", "T.csv:2:2: \"\" is missing: the row has 1 of 2 values (column \"Cost\")"},
        {"Name,Cost\nDog,1,2", "T.csv:2:3: \"2\" has no column: the header names 2 columns"},
        {"Name,Cost\nDog,1\n\nCat,2", "T.csv:3:1: \"\" is an empty line (the table must have none)"},
        {"Name,Cost\nDog,1\n", "T.csv:3:1: \"\" is an empty last line (the table must not end with a line feed)"},
        {"Name,Cost,Name\nDog,1,2", "T.csv:1:3: \"Name\" is a repeated column name"},
    };
    // Trailing commas do not fill a row: "Dog,," still has 1 of 2 values. A line feed at the end
    // opens an empty third line, which has its own message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Parse(c.text);
            FAIL();
        } catch (const DataError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    try {
        // There is no cell to point at, so the message names the start of the header.
        Parse("Name\nDog").Column("Cost");
        FAIL();
    } catch (const DataError& error) {
        EXPECT_STREQ(error.what(), "T.csv:1:1: \"Cost\" is a column the header lacks");
    }
}

// A fault of one row hides neither the next one nor the good rows: a short row and an
// empty line are left out, a long row keeps the values its header names.
TEST(CSVReaderTest, EveryShapeFaultIsReportedAndTheOtherRowsAreKept) {
    DataErrors errors;
    const CSVTable table = CSVReader::Parse(
        TextResource{"T", "T.csv", "Name,Cost,Name\nDog,1,x\nCat\n\nCow,3,y,4\nPig,4,z"}, errors);
    EXPECT_EQ(Messages(errors), (std::vector<std::string>{
                                    "T.csv:1:3: \"Name\" is a repeated column name",
                                    "T.csv:3:2: \"\" is missing: the row has 1 of 3 values (column \"Cost\")",
                                    "T.csv:4:1: \"\" is an empty line (the table must have none)",
                                    "T.csv:5:4: \"4\" has no column: the header names 3 columns",
                                }));
    EXPECT_EQ(table.Column("Name").values, (std::vector<std::string>{"Dog", "Cow", "Pig"}));
    // Kept rows remember their line in the file, so later messages stay right after rows are left
    // out.
    EXPECT_EQ(table.Column("Cost").lines, (std::vector<int>{2, 5, 6}));
    EXPECT_EQ(table.rowCount, 3u);
    // Counts Dog, Cat, Cow and Pig: the short row was written though not kept, while the empty
    // line is not a row.
    EXPECT_EQ(table.writtenRows, 4u);
    // The throwing form reports the same faults, the first as its message.
    try {
        Parse("Name,Cost,Name\nDog,1,x\nCat\n\nCow,3,y,4\nPig,4,z");
        FAIL();
    } catch (const Tallgrass::DataErrorList& list) {
        EXPECT_STREQ(list.what(), "T.csv:1:3: \"Name\" is a repeated column name");
        // The message shows one fault, but the list carries all four.
        EXPECT_EQ(list.Errors().size(), 4u);
    }
}

TEST(CSVReaderTest, ACollectingGetterGivesTheFallbackAndTellsWhy) {
    // "5O" ends in a capital letter O, not a zero.
    const CSVTable table = Parse("Cost,Level\n5O,99999999999\n7,-1");
    DataErrors errors;
    // A bad cell gives the caller's fallback, or 0 where none is passed as for `Int32` below. The
    // good 7 adds no message, so four reads leave three errors.
    EXPECT_EQ(table.Float("Cost", 0, errors, -1.0f), -1.0f);
    EXPECT_EQ(table.Float("Cost", 1, errors), 7.0f);
    EXPECT_EQ(table.Int32("Level", 0, errors), 0);
    EXPECT_EQ(table.UInt16("Level", 1, errors, 3), 3);
    EXPECT_EQ(Messages(errors),
              (std::vector<std::string>{
                  "T.csv:2:1: \"5O\" is not a number (column \"Cost\")",
                  "T.csv:2:2: \"99999999999\" is a whole number outside the 32-bit range (column \"Level\")",
                  "T.csv:3:2: \"-1\" is not a whole number from 0 to 65535 (column \"Level\")",
              }));
}

}  // namespace
