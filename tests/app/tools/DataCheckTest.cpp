#include "app/tools/DataCheck.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "economy/EconomyFixture.h"

namespace {

using Tallgrass::Testing::FixtureEnvironmentData;
using Tallgrass::Testing::TestResources;

struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

// Runs the program itself, as a player or a build script would.
ProgramRun RunProgram(const std::string& arguments, const std::filesystem::path& scratch) {
    const auto out = scratch / "out.txt";
    const auto err = scratch / "err.txt";
    const std::string command = std::string(TALLGRASS_BINARY) + " " + arguments + " --data-dir " +
                                (scratch / "data").string() + " >" + out.string() + " 2>" + err.string() + " </dev/null";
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
    const ProgramRun run = RunProgram("check-data", scratch.Root());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Data OK\n");
}

TEST_F(DataCheckTest, ABrokenTableStopsStartUpWithItsPlaceAndStatusOne) {
    TestResources broken({{"GeneratorData.csv", "Name,BaseCost,BaseIncome,CostMultiplier,RequiredLevel\nDog,10,1,1.1,1\nCat,5O,2,1.1,1"},
                          {"EnvironmentData.csv", "Name,AnimalCount,RequiredLevels,Cost\nHome,2,1,0"}});
    const std::string resources = " --resources " + broken.Root().string();
    const std::string message = "GeneratorData.csv:3:2: \"5O\" is not a number (column \"BaseCost\")";
    for (const char* command : {"check-data", "script -", "sim --hours 0.01"}) {
        SCOPED_TRACE(command);
        const ProgramRun run = RunProgram(command + resources, broken.Root());
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
}

TEST_F(DataCheckTest, AMissingFolderOrTableIsNamed) {
    TestResources scratch(std::map<std::string, std::string>{{"EnvironmentData.csv", FixtureEnvironmentData}});
    const ProgramRun missingTable = RunProgram("check-data --resources " + scratch.Root().string(), scratch.Root());
    EXPECT_EQ(missingTable.status, 1);
    EXPECT_NE(missingTable.err.find("\"GeneratorData\": no such resource"), std::string::npos) << missingTable.err;
    const ProgramRun missingFolder = RunProgram("check-data --resources " + (scratch.Root() / "nowhere").string(), scratch.Root());
    EXPECT_EQ(missingFolder.status, 1);
    EXPECT_NE(missingFolder.err.find("does not exist"), std::string::npos) << missingFolder.err;
}

}  // namespace
