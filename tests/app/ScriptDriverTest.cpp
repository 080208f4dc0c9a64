// The script language is the game's automation interface: these run the real program.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/RunTallgrass.h"
#include "persistence/DurableFile.h"

namespace Tallgrass::Testing {
namespace {

// A fixture is built anew for each test, so no test sees another's data folder, but two runs
// inside one test share it and the second can find the save of the first.
class ScriptDriverTest : public ::testing::Test {
protected:
    // The script reaches the program through standard input, which the closing "-" asks for. The
    // clock starts at a fixed time, so a run does not depend on the machine's date.
    RunResult Script(const std::string& text, const std::string& options = "") {
        return RunTallgrass("script --data-dir '" + data.Str() + "' --clock 2026-12-23T10:00:00 " + options + " -",
                            text);
    }
    TempDir data;
};

TEST_F(ScriptDriverTest, StatePrintsOneJsonLineWithTheCurrenciesSetThroughTheModel) {
    const RunResult run = Script("# a QA lever\nmodel hearts 12345\nframes 1\nstate\nmodel gems 7\nstate   # again\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 2u) << run.out;
    // The first state comes before "model gems 7", so it still shows the 50 gems of a new game.
    // Comments, model commands and frames print nothing, which leaves two lines for the two
    // states.
    const auto first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["hearts"].get<double>(), 12345);
    EXPECT_EQ(first["gems"].get<long long>(), 50);
    EXPECT_EQ(nlohmann::json::parse(lines[1])["gems"].get<long long>(), 7);
}

TEST_F(ScriptDriverTest, AnUnknownCommandOrABadArgumentStopsWithTheLineNumber) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"state\n\nfly away\nstate\n", "script:3: unknown command \"fly\""},
        {"frames many\n", "script:1: N must be an integer, not \"many\""},
        {"frames 1 0.1 extra\n", "script:1: usage: frames N [DT]"},
        {"clock yesterday\n", "script:1: clock needs +S or yyyy-MM-ddTHH:mm:ss"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const RunResult run = Script(c.script);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    }
    EXPECT_EQ(Script("state\n\nfly away\nstate\n").Lines().size(), 1u);
}

TEST_F(ScriptDriverTest, AnErrorQuotesAtMost80CharactersOfAWord) {
    const std::string word(300, '7');
    const std::string shown = "\"" + std::string(80, '7') + "\u2026\"";
    // The long word stands in turn as a command, as a number with a stray letter, and as an index,
    // since each place words its own error.
    for (const std::string& script : {word + "\n", "frames 1 " + word + "x\n", "model plant 0 " + word + "\n"}) {
        SCOPED_TRACE(script);
        const RunResult run = Script(script);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(shown), std::string::npos) << run.err;
        // A run of 81 sevens anywhere would mean that some other part of the message repeats the
        // word uncut.
        EXPECT_EQ(run.err.find(std::string(81, '7')), std::string::npos) << run.err;
    }
    const RunResult option = RunTallgrass("--seed x" + word);
    EXPECT_EQ(option.status, 2);
    // The x counts towards the 80 characters, so 79 sevens follow it before the ellipsis.
    EXPECT_NE(option.err.find("\"x" + std::string(79, '7') + "\u2026\""), std::string::npos) << option.err;
}

TEST_F(ScriptDriverTest, NothingButCommandOutputReachesStandardOutput) {
    const RunResult run = Script("frames 120\nseconds 2\nclock +3600\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST_F(ScriptDriverTest, VersionAndHelpAndUnknownOptions) {
    EXPECT_EQ(RunTallgrass("--version").out, std::string("tallgrass ") + TALLGRASS_VERSION + "\n");
    EXPECT_NE(RunTallgrass("--help").out.find("script [FILE]"), std::string::npos);
    const RunResult bad = RunTallgrass("script --colour red -");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("unknown option --colour"), std::string::npos);
}

}  // namespace
}  // namespace Tallgrass::Testing

namespace Tallgrass::Testing {
namespace {

TEST(ShippedData, ABrokenTableStopsStartUpEvenWhenASaveWouldNotNeedIt) {
    TempDir data, resources;
    // The test damages a copy, so the source tree's own tables stay whole.
    std::filesystem::copy(std::filesystem::path(TALLGRASS_SOURCE_DIR) / "resources", resources.Path(),
                          std::filesystem::copy_options::recursive);
    const std::string options = "script --data-dir '" + data.Str() + "' --resources '" + resources.Str() + "' -";
    ASSERT_EQ(RunTallgrass(options, "model plant 0 0\n").status, 0);  // leaves a save behind

    const auto table = resources.Path() / "GeneratorData.csv";
    std::string text = Persistence::ReadWholeFile(table).value_or("");
    const auto firstRow = text.find('\n') + 1;
    const auto firstComma = text.find(',', firstRow);
    text.replace(firstComma + 1, text.find(',', firstComma + 1) - firstComma - 1, "ten");
    // The stream is a temporary, closed at the end of this statement, so the whole table is on
    // disk before the next run reads it.
    std::ofstream(table, std::ios::binary) << text;

    const RunResult run = RunTallgrass(options, "state\n");
    // A broken table ends with status 1, unlike the 2 of a faulty script, and the state command is
    // never reached.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("GeneratorData.csv:2:2: \"ten\""), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace Tallgrass::Testing
