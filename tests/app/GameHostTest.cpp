// One data folder, one running game: a second instance (a script while the window
// game runs) would read and write the same save and preferences under the first.
#include <filesystem>
#include <fstream>

#include "common/RunTallgrass.h"
#include "common/TallgrassTest.h"
#include "persistence/DataFolderLock.h"

namespace {

using Tallgrass::Persistence::DataFolderInUse;
using Tallgrass::Persistence::DataFolderLock;
using Tallgrass::Testing::RunTallgrass;
using Tallgrass::Testing::TempDir;

class GameHostTest : public Tallgrass::Testing::TallgrassTest {};

TEST_F(GameHostTest, ASecondRunOnTheSameDataFolderIsRefused) {
    TempDir data;
    const std::string dataDir = " --data-dir '" + data.Str() + "' --clock 2026-12-23T10:00:00 ";
    ASSERT_EQ(RunTallgrass("script" + dataDir + "-", "model gems 77\n").status, 0);
    const std::string save = std::filesystem::path(data.Path() / "GameData" / "gameData.json").string();
    std::ifstream savedBefore(save);
    const std::string before((std::istreambuf_iterator<char>(savedBefore)), std::istreambuf_iterator<char>());

    {
        // As the window game holds the folder while it runs.
        DataFolderLock running(data.Path());
        for (const char* command : {"script - ", "sim --from-save --hours 0.01 "}) {
            SCOPED_TRACE(command);
            const auto second = RunTallgrass(std::string(command) + dataDir, "model gems 5\n");
            EXPECT_EQ(second.status, 1);
            EXPECT_NE(second.err.find("Tallgrass is already running with this data folder"), std::string::npos)
                << second.err;
        }
        // A simulation that keeps no save shares the folder.
        EXPECT_EQ(RunTallgrass("sim --hours 0.01" + dataDir).status, 0);
        std::ifstream savedNow(save);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(savedNow)), std::istreambuf_iterator<char>()), before);
    }
    // Once the first has ended, the folder is free again.
    const auto later = RunTallgrass("script" + dataDir + "-", "state\n");
    EXPECT_EQ(later.status, 0) << later.err;
    EXPECT_NE(later.out.find("\"gems\":77"), std::string::npos);
}

TEST_F(GameHostTest, TheLockIsTheRunsAndEndsWithIt) {
    TempDir data;
    {
        DataFolderLock first(data.Path());
        EXPECT_TRUE(first.IsHeld());
        EXPECT_THROW(DataFolderLock second(data.Path()), DataFolderInUse);
    }
    DataFolderLock again(data.Path());
    EXPECT_TRUE(again.IsHeld());
}

}  // namespace
