// The language describes itself: `help` and the README's table come from the table the
// commands are registered in.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/script/CommandTable.h"
#include "common/ScriptTest.h"
#include "persistence/DurableFile.h"

namespace {

using Tallgrass::App::CommandTable;
using Tallgrass::Testing::ScriptTest;

class HelpCommandsTest : public ScriptTest {
protected:
    // `help` prints text, not JSON lines: the run's standard output as it stands.
    std::string Printed(const std::string& script) {
        // The script is fed in as if typed on standard input, so "script:N" in an error counts
        // lines of this string from 1.
        std::istringstream in(script);
        std::ostringstream out;
        ::testing::internal::CaptureStderr();
        // The outcome goes into the fixture's status and errors instead of the return value. A
        // second call overwrites both, so a test must assert on them before it runs the next
        // script.
        status = Tallgrass::App::RunScript(options, in, out);
        errors = ::testing::internal::GetCapturedStderr();
        return out.str();
    }
};

TEST_F(HelpCommandsTest, HelpListsEveryCommandWithItsUsageAndSummary) {
    CommandTable table;
    // This table is filled apart from the one the run uses, by the same registration function, so
    // a newly registered command is checked here without an edit to the test.
    Tallgrass::App::RegisterAllCommands(table);
    const std::string help = Printed("help\n");
    ASSERT_EQ(status, 0) << errors;
    for (const CommandTable::Entry& entry : table.Entries()) {
        SCOPED_TRACE(entry.name);
        EXPECT_FALSE(entry.help.summary.empty()) << "a command without help";
        // Two spaces before and one after make the usage stand as a column of its own. Even the
        // longest usage needs a gap before its summary, or this search fails.
        EXPECT_NE(help.find("  " + entry.help.usage + " "), std::string::npos);
        EXPECT_NE(help.find(entry.help.summary), std::string::npos);
    }
    // The loop above passes trivially over an empty table. These usages are written out by hand so
    // that a lost command or a changed usage is still noticed.
    for (const char* usage : {"key NAME", "wheel X Y DY", "resize W H", "ui [all]", "help [WORD]"})
        EXPECT_NE(help.find(usage), std::string::npos) << usage;
}

TEST_F(HelpCommandsTest, AWordListsTheCommandsItBeginsAndAlonePointsThemOut) {
    const std::string model = Printed("help model\n");
    ASSERT_EQ(status, 0) << errors;
    EXPECT_NE(model.find("model plant E G"), std::string::npos);
    EXPECT_NE(model.find("model booster use|upgrade|reset TYPE"), std::string::npos);
    EXPECT_EQ(model.find("frames"), std::string::npos);

    struct Case {
        const char* script;
        const char* error;
    };
    for (const Case& c : {Case{"state\nmodel\n", "script:2: \"model\" is not a whole command; model is followed by one of:"},
                          Case{"model fly\n", "script:1: unknown command \"model fly\"; model is followed by one of:"},
                          Case{"help fly\n", "script:1: help: no command begins with \"fly\""}}) {
        SCOPED_TRACE(c.script);
        Printed(c.script);
        EXPECT_EQ(status, 2);
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
        // Just the two messages that end in "followed by one of:" are checked for the list of
        // commands after them.
        if (std::string(c.script).find("help") == std::string::npos) {
            EXPECT_NE(errors.find("  model hearts N"), std::string::npos) << errors;
        }
    }
}

// The README's section between its markers is the table as `help` knows it. With
// TALLGRASS_WRITE_README set (tools/script-reference) the section is written instead.
TEST(ScriptReference, TheReadmeTableIsTheLanguagesOwn) {
    CommandTable table;
    Tallgrass::App::RegisterAllCommands(table);
    const std::string expected = Tallgrass::App::CommandReferenceMarkdown(table);
    const std::filesystem::path readme = std::filesystem::path(TALLGRASS_SOURCE_DIR) / "README.md";
    // A file that cannot be read becomes an empty text, so the test fails at the marker checks
    // below.
    std::string text = Tallgrass::Persistence::ReadWholeFile(readme).value_or("");
    const std::string begin = "<!-- script-commands:begin -->\n", end = "<!-- script-commands:end -->";
    const auto from = text.find(begin), to = text.find(end);
    ASSERT_NE(from, std::string::npos) << "README.md lacks " << begin;
    ASSERT_NE(to, std::string::npos) << "README.md lacks " << end;
    // The section starts after the begin marker and its newline, 31 characters. With the markers
    // found at 100 and 200 it is the 69 characters from 131 on. The end marker has to stand after
    // the begin marker.
    const std::string section = text.substr(from + begin.size(), to - from - begin.size());
    // A README that already matches is left untouched. When it is rewritten, the text outside the
    // markers is kept and the test ends without the comparison below.
    if (std::getenv("TALLGRASS_WRITE_README") && section != expected) {
        text.replace(from + begin.size(), to - from - begin.size(), expected);
        std::ofstream(readme, std::ios::binary) << text;
        return;
    }
    EXPECT_EQ(section, expected) << "run tools/script-reference to write the README's table again";
}

}  // namespace
