/*
 * Pins down how argument words become either Options or a CommandLineError. The parsing tests go
 * through Parse and check which alternative came back before they read it. Between them they cover
 * the data folder, the place of the command, short forms and optional values, and the refusals;
 * the last test reads the help texts instead. The tests share no state, so their order does not
 * matter.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

namespace {

using Tallgrass::App::CommandLineError;
using Tallgrass::App::Options;
using Tallgrass::App::ParseCommandLine;

// An argument array starts with the program's name, so it is put in front here and the tests list
// only the words after it. The vector is a copy, which leaves the caller's list as it was.
std::variant<Options, CommandLineError> Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "tallgrass");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

// An empty folder name is a mistake in a script ("--data-dir $DIR" with DIR unset), not
// a wish for the player's own folder, whose save the run would then overwrite.
TEST(CommandLine, AnEmptyDataFolderIsRefusedNotTheDefault) {
    const auto empty = Parse({"script", "--data-dir", ""});
    // This has to be an ASSERT: going on with the wrong alternative would make std::get throw and
    // hide the real failure.
    ASSERT_TRUE(std::holds_alternative<CommandLineError>(empty));
    EXPECT_NE(std::get<CommandLineError>(empty).message.find("--data-dir"), std::string::npos);

    const auto given = Parse({"script", "--data-dir", "saves"});
    ASSERT_TRUE(std::holds_alternative<Options>(given));
    EXPECT_EQ(std::get<Options>(given).dataDir, "saves");
    // The third case, with no option at all, is the one that may fall back to the default folder.
    const auto none = Parse({"script"});
    ASSERT_TRUE(std::holds_alternative<Options>(none));
    EXPECT_EQ(std::get<Options>(none).dataDir, Tallgrass::App::DefaultDataDirectory());
}

}  // namespace

namespace {

using Tallgrass::App::CommandUsageText;
using Tallgrass::App::UsageText;

// A command is a word wherever it stands; options may come before it or after it.
TEST(CommandLine, TheCommandIsRecognisedWhereverItStands) {
    // The same words in three orders, one of them with the "=" spelling, must give the same
    // Options. The lone "-" counts as a positional argument, not as an option.
    for (const std::vector<const char*>& words : std::vector<std::vector<const char*>>{
             {"--data-dir", "X", "script", "-"}, {"script", "--data-dir", "X", "-"}, {"script", "-", "--data-dir=X"}}) {
        SCOPED_TRACE(testing::PrintToString(words));
        const auto parsed = Parse(words);
        // The streamed message is evaluated only when the assertion fails, and then the variant
        // does hold the error, so this std::get cannot throw on a good parse.
        ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<CommandLineError>(parsed).message;
        const Options& options = std::get<Options>(parsed);
        EXPECT_EQ(options.command, "script");
        EXPECT_TRUE(options.commandNamed);
        EXPECT_EQ(options.positional, std::vector<std::string>{"-"});
        EXPECT_EQ(options.dataDir, "X");
    }
    // Without a command word the command is "play", and commandNamed tells this implied choice
    // from a written one.
    const auto bare = Parse({"--fps"});
    ASSERT_TRUE(std::holds_alternative<Options>(bare));
    EXPECT_EQ(std::get<Options>(bare).command, "play");
    EXPECT_FALSE(std::get<Options>(bare).commandNamed);
}

TEST(CommandLine, ShortFormsAndOptionalValues) {
    const auto version = Parse({"-v"});
    ASSERT_TRUE(std::holds_alternative<Options>(version));
    // Short forms are stored under the long name, so code that asks for "--version" also finds
    // "-v".
    EXPECT_TRUE(std::get<Options>(version).Has("--version"));
    const auto help = Parse({"sim", "-h"});
    ASSERT_TRUE(std::holds_alternative<Options>(help));
    EXPECT_TRUE(std::get<Options>(help).Has("--help"));
    EXPECT_EQ(std::get<Options>(help).command, "sim");

    // --csv alone, or "-", is standard output; a file name is kept.
    for (const auto& [words, csv] : std::vector<std::pair<std::vector<const char*>, std::string>>{
             {{"sim", "--csv"}, "-"}, {{"sim", "--csv", "-"}, "-"}, {{"sim", "--csv", "--hours", "1"}, "-"},
             {{"sim", "--csv", "out.csv"}, "out.csv"}}) {
        SCOPED_TRACE(testing::PrintToString(words));
        const auto parsed = Parse(words);
        ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<CommandLineError>(parsed).message;
        // In the list with --hours, the word after --csv is itself an option, so it must not be
        // swallowed as the file name and the value falls back to "-".
        EXPECT_EQ(std::get<Options>(parsed).Value("--csv"), csv);
    }
    // This option takes two words, the size and then the file. The ASSERT on renderIcon guards the
    // dereferences below, since it is empty when the option was not given.
    const auto icon = Parse({"--render-icon", "128", "icon.png"});
    ASSERT_TRUE(std::holds_alternative<Options>(icon));
    ASSERT_TRUE(std::get<Options>(icon).renderIcon);
    EXPECT_EQ(std::get<Options>(icon).renderIcon->size, 128);
    EXPECT_EQ(std::get<Options>(icon).renderIcon->file, "icon.png");
}

// What would have started the window game, or been ignored, is refused with its reason.
TEST(CommandLine, UnknownWordsFlagsAndSurplusArgumentsAreRefused) {
    struct Case {
        std::vector<const char*> words;
        const char* message;
        const char* command;  // whose usage line follows
    };
    // Some cases pin down an order of decisions. In the "scrip" line, X is consumed as the folder,
    // so the unknown command reported is "scrip" and not "X". "-3" is judged as the value of
    // --seed instead of being reported as an unknown option, and a size of 8 falls below the lower
    // limit of 16.
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus", "play"},
        {{"-x"}, "unknown option -x", "play"},
        {{"fly"}, "unknown command \"fly\"", "play"},
        {{"--data-dir", "X", "scrip", "-"}, "unknown command \"scrip\"", "play"},
        {{"check-data", "extra"}, "check-data takes no arguments, not also \"extra\"", "check-data"},
        {{"script", "a.txt", "b.txt"}, "script takes one FILE, not also \"b.txt\"", "script"},
        {{"sim", "--size", "10x10"}, "--size is not an option of tallgrass sim", "sim"},
        {{"--clock", "yesterday"}, "--clock is not an option of tallgrass", "play"},
        {{"gallery", "--hours", "2"}, "--hours is not an option of tallgrass gallery", "gallery"},
        {{"script", "--seed"}, "--seed needs a value", "script"},
        {{"script", "--seed", "-3"}, "--seed needs a non-negative integer", "script"},
        {{"--fps=yes"}, "--fps takes no value", "play"},
        {{"--render-icon", "64"}, "--render-icon needs SIZE FILE", "play"},
        {{"--render-icon", "8", "icon.png"}, "--render-icon needs a size from 16 to 1024", "play"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.words));
        const auto parsed = Parse(c.words);
        ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed));
        const CommandLineError& error = std::get<CommandLineError>(parsed);
        // Only a fragment is looked for, so the text around it may change without breaking the
        // test.
        EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
        EXPECT_EQ(error.command, c.command);
    }
    // Asked for help, the rest of the line is not judged.
    EXPECT_TRUE(std::holds_alternative<Options>(Parse({"check-data", "extra", "--help"})));
}

// The full help must mention every option in the list, while a command's own help must leave out
// options that belong to other commands. Both are substring searches, so neither order nor layout
// is fixed.
TEST(CommandLine, TheHelpListsEveryOptionAndEachCommandsOwn) {
    const std::string all = UsageText();
    for (const char* option : {"--data-dir", "--resources", "--verbose", "--seed", "--clock", "--size", "--scene", "--fps",
                               "--offline", "--splash", "--keep-going", "--render-icon", "--policy", "--hours", "--days",
                               "--taps-per-second", "--sessions-per-day", "--session-minutes", "--csv", "--plot",
                               "--from-save", "--report", "-h, --help", "-v, --version"}) {
        SCOPED_TRACE(option);
        EXPECT_NE(all.find(option), std::string::npos);
    }
    const std::string sim = CommandUsageText("sim");
    // Searching backwards from position 0 can match only at the very start, so this means "begins
    // with".
    EXPECT_EQ(sim.rfind("Usage: tallgrass sim [OPTIONS]", 0), 0u) << sim;
    EXPECT_NE(sim.find("--hours"), std::string::npos);
    EXPECT_NE(sim.find("--csv [FILE]"), std::string::npos);
    // Agrees with the refusal of "sim --size" tested above: what a command rejects, its help does
    // not offer.
    EXPECT_EQ(sim.find("--size"), std::string::npos);
    const std::string script = CommandUsageText("script");
    EXPECT_NE(script.find("--keep-going"), std::string::npos);
    EXPECT_EQ(script.find("--hours"), std::string::npos);
    EXPECT_EQ(Tallgrass::App::UsageLine("check-data"),
              "Usage: tallgrass check-data [OPTIONS] (see tallgrass check-data --help)");
}

}  // namespace
