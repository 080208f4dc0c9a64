// The program as a player or a tester types it: where the command stands, what is
// refused, a window with no display, the help, and what each command leaves in the
// player's data folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/RunTallgrass.h"

namespace Tallgrass::Testing {
namespace {

class ProgramTest : public ::testing::Test {
protected:
    // The player's own folder is $XDG_DATA_HOME/tallgrass: a temporary one here.
    std::string PlayerHome() const { return "XDG_DATA_HOME='" + home.Str() + "'"; }
    std::filesystem::path PlayersFolder() const { return home.Path() / "tallgrass"; }
    TempDir home;
    TempDir data;
};

TEST_F(ProgramTest, TheScriptCommandMayStandBeforeOrAfterItsOptions) {
    for (const std::string& args : {"--data-dir '" + data.Str() + "' script -", "script --data-dir '" + data.Str() + "' -"}) {
        SCOPED_TRACE(args);
        const RunResult run = RunTallgrass(args, "frames 3\nstate\n", PlayerHome());
        ASSERT_EQ(run.status, 0) << run.err;
        ASSERT_EQ(run.Lines().size(), 1u);
        EXPECT_NE(run.out.find("\"gameReady\":true"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(PlayersFolder()));
}

TEST_F(ProgramTest, WordsAndFlagsItDoesNotKnowStopWithAUsageLine) {
    const RunResult version = RunTallgrass("-v");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("tallgrass ") + TALLGRASS_VERSION + "\n");
    struct Case {
        const char* args;
        const char* usage;
    };
    for (const Case& c : {Case{"--bogus", "Usage: tallgrass [COMMAND] [OPTIONS]"},
                          Case{"check-data extra", "Usage: tallgrass check-data [OPTIONS]"},
                          Case{"sim --hours", "Usage: tallgrass sim [OPTIONS]"}}) {
        SCOPED_TRACE(c.args);
        const RunResult run = RunTallgrass(c.args, "", PlayerHome());
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.usage), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// SDL would fall back to an invisible window and run it at full speed until killed.
TEST_F(ProgramTest, WithNoDisplayTheWindowGameStopsAtOnceAndTouchesNothing) {
    for (const char* command : {"", "gallery"}) {
        SCOPED_TRACE(command);
        const RunResult run =
            RunTallgrass(command, "", "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY " + PlayerHome() + " timeout 60");
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("tallgrass: No display found"), std::string::npos) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(PlayersFolder()));
}

TEST_F(ProgramTest, EachCommandsHelpListsItsOptionsAndTheScriptsItsLanguage) {
    const RunResult script = RunTallgrass("script --help");
    EXPECT_EQ(script.status, 0);
    EXPECT_NE(script.out.find("--keep-going"), std::string::npos);
    EXPECT_NE(script.out.find("click PATH"), std::string::npos);
    EXPECT_NE(script.out.find("help [WORD]"), std::string::npos);
    const RunResult sim = RunTallgrass("--help sim");
    EXPECT_NE(sim.out.find("--sessions-per-day"), std::string::npos);
    EXPECT_EQ(sim.out.find("--keep-going"), std::string::npos);
}

TEST_F(ProgramTest, TheSimulatorsCsvGoesToStandardOutputAlone) {
    // From a folder of its own, where a file named "-" would show.
    const RunResult run = RunTallgrass("sim --hours 0.05 --csv -", "", "cd '" + data.Str() + "' && " + PlayerHome());
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = run.Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "seconds,hearts,incomePerSecond,level,plantedAnimals");
    EXPECT_EQ(run.out.find("milestone"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "-"));
}

// Only the player's game keeps files in the player's folder.
TEST_F(ProgramTest, TheGalleryAndTheToolsLeaveThePlayersFolderAlone) {
    struct Case {
        const char* args;
        const char* input;
    };
    for (const Case& c : {Case{"script --scene gallery -", "frames 30\ndrag 300 200 200 200 5\nstate\nrestart\n"},
                          Case{"sim --hours 0.05", ""}, Case{"check-data", ""}}) {
        SCOPED_TRACE(c.args);
        const RunResult run = RunTallgrass(c.args, c.input, PlayerHome());
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_FALSE(std::filesystem::exists(PlayersFolder()));
    }
    // The game itself does keep its save there.
    ASSERT_EQ(RunTallgrass("script -", "frames 3\n", PlayerHome()).status, 0);
    EXPECT_TRUE(std::filesystem::exists(PlayersFolder() / "GameData" / "gameData.json"));
    EXPECT_TRUE(std::filesystem::exists(PlayersFolder() / "tallgrass.log"));
}

}  // namespace
}  // namespace Tallgrass::Testing
