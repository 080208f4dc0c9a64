// The tutorial bot: a new player who goes by what the screen shows finishes the
// tutorial, step by step, and finds nothing left of it in the next launch.
#include "app/tools/TutorialBot.h"

#include <filesystem>
#include <random>

#include "common/TallgrassTest.h"

namespace {

using Tallgrass::App::TutorialRun;

class TutorialBotTest : public Tallgrass::Testing::TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        // The bot's session brings its own clock and random source, as the program does.
        Tallgrass::Servarium::Unregister<Tallgrass::IClock>(&clock);
        Tallgrass::Servarium::Unregister<Tallgrass::IRandom>(&random);
        options.command = "sim";
        options.dataDir = std::filesystem::temp_directory_path() /
                          ("tallgrass-tutorial-bot-" + std::to_string(std::random_device{}()));
        options.clock = "2026-12-23T10:00:00";
        options.resources = std::filesystem::path(TALLGRASS_SOURCE_DIR) / "resources";
    }
    void TearDown() override {
        TallgrassTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(options.dataDir, ignored);
    }

    Tallgrass::App::Options options;
};

TEST_F(TutorialBotTest, ANewPlayerGoesThroughTheSevenStepsInOrderAndTheNextLaunchHasNoneLeft) {
    const TutorialRun run = Tallgrass::App::PlayTutorial(options, 600);
    ASSERT_TRUE(run.completed);
    const char* expected[] = {"PlantState",   "TapState",     "TapMoreState",  "WaitUpgradableState",
                              "UpgradeState", "BoosterState", "CompletedState"};
    ASSERT_EQ(run.steps.size(), std::size(expected));
    for (std::size_t i = 0; i < run.steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(run.steps[i].name, expected[i]);
        if (i > 0) {
            EXPECT_GE(run.steps[i].reachedAt, run.steps[i - 1].reachedAt);
        }
    }
    EXPECT_EQ(run.steps.back().reachedAt, run.played);

    const TutorialRun again = Tallgrass::App::PlayTutorial(options, 600);
    ASSERT_EQ(again.steps.size(), 1u);
    EXPECT_EQ(again.steps[0].name, "CompletedState");
    EXPECT_EQ(again.played, 0);
}

}  // namespace
