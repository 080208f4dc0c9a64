// The tutorial bot: a new player who goes by what the screen shows finishes the
// tutorial, step by step, and finds nothing left of it in the next launch.
#include "app/tools/TutorialBot.h"

#include "common/ScriptTest.h"

namespace {

using Tallgrass::App::TutorialRun;

// The bot runs script lines in a data folder of its own, as a script does.
class TutorialBotTest : public Tallgrass::Testing::ScriptTest {};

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
