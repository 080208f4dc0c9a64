/*
 * Runs the built program on good and on deliberately broken resource folders and checks its exit
 * status and the place each error message names. Small tables are written out in the test where
 * one fault is enough, while ShippedDataCheckTest copies the shipped resources and changes single
 * values with Break. The same fault is then given to `check-data` and to commands that start the
 * game, since both must refuse it with status 1.
 */
#include "app/tools/DataCheck.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/RunTallgrass.h"
#include "economy/EconomyFixture.h"
#include "persistence/DurableFile.h"

namespace {

using Tallgrass::Testing::FixtureEnvironmentData;
using Tallgrass::Testing::TestResources;

// What one run of the program left behind. The status is -1 if the program did not exit by itself,
// for example when a signal ended it.
struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

// Runs the program itself, as a player or a build script would.
ProgramRun RunProgram(const std::string& arguments, const std::filesystem::path& scratch) {
    const auto out = scratch / "out.txt";
    const auto err = scratch / "err.txt";
    // The data directory lies in the scratch folder, so a run touches no real save. Standard input
    // is empty, so `script -` meets the end of its script at once instead of waiting.
    const std::string command = std::string(TALLGRASS_BINARY) + " " + arguments + " --data-dir " +
                                (scratch / "data").string() + " >" + out.string() + " 2>" + err.string() + " </dev/null";
    // std::system returns a wait status and not the exit code, which is why it is taken apart with
    // the macros below.
    const int raw = std::system(command.c_str());
    auto read = [](const std::filesystem::path& path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    };
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read(out), read(err)};
}

class DataCheckTest : public Tallgrass::Testing::TallgrassTest {};

TEST_F(DataCheckTest, TheShippedTablesAreWellFormed) {
    TestResources scratch(std::map<std::string, std::string>{});
    // No resource folder is named here, so the program checks the tables it uses by default. The
    // scratch folder only holds its output and data.
    const ProgramRun run = RunProgram("check-data", scratch.Root());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Data OK\n");
}

TEST_F(DataCheckTest, ABrokenTableStopsStartUpWithItsPlaceAndStatusOne) {
    TestResources broken({{"GeneratorData.csv", "Name,BaseCost,BaseIncome,CostMultiplier,RequiredLevel\nDog,10,1,1.1,1\nCat,5O,2,1.1,1"},
                          {"EnvironmentData.csv", "Name,AnimalCount,RequiredLevels,Cost\nHome,2,1,0"}});
    const std::string resources = " --resources " + broken.Root().string();
    const std::string message = "GeneratorData.csv:3:2: \"5O\" is not a number (column \"BaseCost\")";
    // The checker, the script host and the simulation must all stop on the same message.
    for (const char* command : {"check-data", "script -", "sim --hours 0.01"}) {
        SCOPED_TRACE(command);
        const ProgramRun run = RunProgram(command + resources, broken.Root());
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
}

TEST_F(DataCheckTest, AMissingFolderOrTableIsNamed) {
    // Only the environment table is there, so the generator table is the one that must be named.
    TestResources scratch(std::map<std::string, std::string>{{"EnvironmentData.csv", FixtureEnvironmentData}});
    const ProgramRun missingTable = RunProgram("check-data --resources " + scratch.Root().string(), scratch.Root());
    EXPECT_EQ(missingTable.status, 1);
    EXPECT_NE(missingTable.err.find("\"GeneratorData\": no such resource"), std::string::npos) << missingTable.err;
    // This folder is never created, and its message differs from that of a missing table.
    const ProgramRun missingFolder = RunProgram("check-data --resources " + (scratch.Root() / "nowhere").string(), scratch.Root());
    EXPECT_EQ(missingFolder.status, 1);
    EXPECT_NE(missingFolder.err.find("does not exist"), std::string::npos) << missingFolder.err;
}

// A copy of the shipped resources in which a test breaks values, as a designer would.
class ShippedDataCheckTest : public Tallgrass::Testing::TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        // Each test changes its own copy, so the source tree stays as it is and one test's faults
        // do not reach the next.
        std::filesystem::copy(std::filesystem::path(TALLGRASS_SOURCE_DIR) / "resources", Resources(),
                              std::filesystem::copy_options::recursive);
    }
    std::filesystem::path Resources() const { return copy.Path() / "resources"; }
    // Replaces the first `from` of a shipped file.
    void Break(const std::string& file, const std::string& from, const std::string& to) {
        // A file that cannot be read becomes an empty text and fails the search below.
        std::string text = Tallgrass::Persistence::ReadWholeFile(Resources() / file).value_or("");
        const auto at = text.find(from);
        // A failed assertion leaves only this helper. The test goes on with the file unchanged, so
        // its later checks fail too, and this message is the one to read first.
        ASSERT_NE(at, std::string::npos) << file << " has no " << from;
        text.replace(at, from.size(), to);
        std::ofstream(Resources() / file, std::ios::binary) << text;
    }
    // Splits at newlines without an empty entry for the last one: "a\nb\n" gives two lines.
    std::vector<std::string> ErrorLines(const std::string& err) const {
        std::vector<std::string> lines;
        std::istringstream stream(err);
        for (std::string line; std::getline(stream, line);) lines.push_back(line);
        return lines;
    }
    Tallgrass::Testing::TempDir copy;
};

// A fault in one file hides neither the next file's nor, in the generator table, the
// environment table's slot count that depends on it.
TEST_F(ShippedDataCheckTest, ThreeBrokenFilesGiveThreeErrorsAndTheirCount) {
    // The newline and the commas tie the match to the row that begins with Cat and to its first
    // number, so no other 50 in the table is changed.
    Break("GeneratorData.csv", "\nCat,50,", "\nCat,5O,");
    Break("EnvironmentData.csv", "\nHome,5,", "\nHome,500,");
    // The product loses the part after the dash and keeps only its duration.
    Break("NonStoreProductCatalog.json", "\"Data\": \"4:00-2\"", "\"Data\": \"4:00\"");
    const auto run = Tallgrass::Testing::RunTallgrass("check-data --resources '" + Resources().string() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    const auto lines = ErrorLines(run.err);
    // Three errors and the line with their count. The order is fixed as well: generators,
    // environments, products.
    ASSERT_EQ(lines.size(), 4u) << run.err;
    EXPECT_EQ(lines[0], "tallgrass: GeneratorData.csv:3:2: \"5O\" is not a number (column \"BaseCost\")");
    // Searching backwards from position 0 finds the text only at the very start of the line, so
    // this tests a prefix and leaves the rest of the message open.
    EXPECT_EQ(lines[1].rfind("tallgrass: EnvironmentData.csv:2:2: \"500\" takes the animal slots to 500, ", 0), 0u)
        << lines[1];
    EXPECT_EQ(lines[2].rfind("tallgrass: NonStoreProductCatalog.json:", 0), 0u) << lines[2];
    EXPECT_NE(lines[2].find("whose \"Data\" \"4:00\" needs a duration"), std::string::npos) << lines[2];
    EXPECT_EQ(lines[3], "3 errors");

    // Start-up stops on the same faults, each on its own line.
    TestResources scratch(std::map<std::string, std::string>{});
    const ProgramRun sim = RunProgram("sim --hours 0.01 --resources '" + Resources().string() + "'", scratch.Root());
    EXPECT_EQ(sim.status, 1);
    const auto simLines = ErrorLines(sim.err);
    // Must hold before the last three lines are taken below, or the iterator would run past the
    // front.
    ASSERT_GE(simLines.size(), 3u) << sim.err;
    // Only the end of the output is compared, as other lines may come first. Start-up prints the
    // three errors but not their count.
    EXPECT_EQ(std::vector<std::string>(simLines.end() - 3, simLines.end()),
              std::vector<std::string>(lines.begin(), lines.begin() + 3));
}

TEST_F(ShippedDataCheckTest, AMalformedLinksFileIsNamedAndStopsStartUp) {
    // A number takes the place of a text, so the file is still valid JSON and it is the type that
    // is refused.
    Break("Links.json", "\"appId\": \"\"", "\"appId\": 7");
    const std::string message = "tallgrass: Links.json:3:3: \"appId\" must hold a text, not number";
    for (const char* command : {"check-data", "script -"}) {
        SCOPED_TRACE(command);
        const auto run = Tallgrass::Testing::RunTallgrass(std::string(command) + " --resources '" + Resources().string() + "'");
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
}

// The check covers the sprite manifest too, which the engine and not the model reads.
TEST_F(ShippedDataCheckTest, OneErrorIsCountedAsOne) {
    // 7.2 is a proper number but lies above the limit of 1, so the range check must catch it.
    Break("sprites.json", "\"scale\": 0.72", "\"scale\": 7.2");
    const auto run = Tallgrass::Testing::RunTallgrass("check-data --resources '" + Resources().string() + "'");
    EXPECT_EQ(run.status, 1);
    const auto lines = ErrorLines(run.err);
    ASSERT_EQ(lines.size(), 2u) << run.err;
    EXPECT_EQ(lines[0].rfind("tallgrass: sprites.json:2:3: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("has a \"scale\" that is not a number above 0 and at most 1"), std::string::npos) << lines[0];
    // The count uses the singular for one error.
    EXPECT_EQ(lines[1], "1 error");
}

// The engine, not the model, reads the manifest: the hosts that open one stop on it
// before the game starts, as check-data does.
TEST_F(ShippedDataCheckTest, ABrokenSpriteManifestStopsTheScriptHostAndTheWindow) {
    Break("sprites.json", "\"scale\": 0.72", "\"scale\": 7.2");
    const std::string resources = " --resources '" + Resources().string() + "'";
    for (const char* command : {"script -", "play"}) {
        SCOPED_TRACE(command);
        // Each command gets an empty data directory, so a save found in it below can only come
        // from this run.
        Tallgrass::Testing::TempDir data;
        // A window that did open would run until closed.
        const auto run = Tallgrass::Testing::RunTallgrass(command + resources + " --data-dir '" + data.Str() + "'",
                                                          "state\n", "SDL_VIDEODRIVER=dummy timeout 60");
        // If a window did open, `timeout` would end it with status 124, so the test would fail
        // here instead of hanging.
        EXPECT_EQ(run.status, 1);
        // The script given on standard input asks for a state line; no output shows that it was
        // never run.
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("tallgrass: sprites.json:2:3: \"Images/"), std::string::npos) << run.err;
        // Without a save file it is certain that the program stopped before a game was stored.
        EXPECT_FALSE(std::filesystem::exists(data.Path() / "GameData" / "gameData.json"));
    }
}

}  // namespace
