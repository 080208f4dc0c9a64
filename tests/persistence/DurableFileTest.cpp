#include "persistence/DurableFile.h"

#include <algorithm>
#include <vector>

#include "common/DataDirectoryTest.h"

namespace {

namespace fs = std::filesystem;
using Tallgrass::LocalDateTime;

class DurableFileTest : public Tallgrass::Testing::DataDirectoryTest {
protected:
    fs::path Original() const { return dataDir / "gameData.json"; }

    std::vector<std::string> KeptTexts() const {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(dataDir))
            if (entry.path().filename().string().rfind("gameData.rejected-", 0) == 0) kept.push_back(entry.path());
        std::vector<std::string> texts;
        for (const auto& path : kept) texts.push_back(ReadFile(path));
        std::sort(texts.begin(), texts.end());
        return texts;
    }

    // Moves a file with `text` aside at the clock's time, as a refused save is. The
    // files kept before are made a minute older first: the file system's clock ticks
    // more coarsely than this test runs.
    fs::path KeepAside(const std::string& text) {
        for (const auto& entry : fs::directory_iterator(dataDir))
            fs::last_write_time(entry.path(), fs::last_write_time(entry.path()) - std::chrono::minutes(1));
        WriteFile(Original(), text);
        std::string error;
        auto kept = Tallgrass::Persistence::MoveAside(Original(), "rejected", 3, error);
        EXPECT_TRUE(kept) << error;
        return kept.value_or(fs::path());
    }
};

// The clock may go back (the player sets it, a time zone changes): a file kept aside
// under an earlier time is still the newest one and must survive its own clean-up.
TEST_F(DurableFileTest, TheFileJustKeptAsideSurvivesTheCleanUpWhateverTheClockSays) {
    clock.Set(LocalDateTime::FromCivil(2026, 12, 23, 10, 0, 0));
    for (const char* text : {"a", "b", "c"}) {
        KeepAside(text);
        clock.Advance(3600);
    }
    clock.Set(LocalDateTime::FromCivil(2020, 1, 1, 0, 0, 0));
    const fs::path earlier = KeepAside("d, under an earlier clock");
    ASSERT_TRUE(fs::exists(earlier));
    EXPECT_EQ(ReadFile(earlier), "d, under an earlier clock");
    // The oldest kept file went instead.
    EXPECT_EQ(KeptTexts(), (std::vector<std::string>{"b", "c", "d, under an earlier clock"}));

    // And the next one, under the later clock again, pushes out the oldest by age.
    clock.Set(LocalDateTime::FromCivil(2026, 12, 24, 10, 0, 0));
    KeepAside("e");
    EXPECT_EQ(KeptTexts(), (std::vector<std::string>{"c", "d, under an earlier clock", "e"}));
}

}  // namespace
