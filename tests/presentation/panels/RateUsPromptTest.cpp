// The rate prompt with a store page to rate on: when it comes, and what its answers do.
#include "presentation/hud/UIController.h"
#include "presentation/panels/SettingsFixture.h"
#include "presentation/panels/settings/RateUsController.h"

namespace {

using namespace Tallgrass;
using Presentation::Panels::RateUsController;

class RateUsPromptTest : public Testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        // Has to follow the base SetUp, which provides the host and the options that UseLinks
        // replaces, and come before the first Launch. Without a store page the prompt's controller
        // would be gone.
        UseLinks(TestLinks);
    }
    // Whole seconds of play, a frame each.
    void Play(int seconds) {
        for (int i = 0; i < seconds; ++i) Frame(1.0f);
    }
    // The panel object must exist, but its controller may be missing: that counts as not open.
    bool PromptOpen() {
        auto* controller = Find("Panels/RateUsPanel")->GetComponent<RateUsController>();
        return controller && controller->IsOpen();
    }
    // Tells a prompt ended for good from one that is merely closed: the panel stays in the scene
    // and loses its controller.
    bool PromptGone() { return Find("Panels/RateUsPanel")->GetComponent<RateUsController>() == nullptr; }
    // No state the tests expect is -1, so a missing key cannot pass for a stored one.
    int StoredState() { return Persistence::Preferences().GetInt("rateUsState", -1); }
};

// The waits stop a second short of the limit and then pass it by one: 899 and 901, later 299 and
// 301.
TEST_F(RateUsPromptTest, ThePromptIsDueAfter900SecondsInTheFirstPlayOfAGameAnd300InLaterOnes) {
    Launch();
    EXPECT_EQ(StoredState(), 1);
    Play(899);
    EXPECT_FALSE(PromptOpen());
    Play(2);
    EXPECT_TRUE(PromptOpen());

    Relaunch();
    Play(299);
    EXPECT_FALSE(PromptOpen());
    Play(2);
    EXPECT_TRUE(PromptOpen());
}

TEST_F(RateUsPromptTest, ThePromptWaitsForTheOpenPanelAndClosedWithoutAnAnswerComesBackAfter900Seconds) {
    Launch();
    Click("Farm/Home/Dog");
    // The limit passes while the plant panel is open. The prompt is held back, not dropped, and
    // comes a frame after that panel closes.
    Play(1000);
    EXPECT_FALSE(PromptOpen());
    BackKey();
    Frame();
    EXPECT_TRUE(PromptOpen());

    BackKey();
    // The count starts again when the prompt is closed; the 1000 seconds already played do not
    // shorten it.
    Play(899);
    EXPECT_FALSE(PromptOpen());
    EXPECT_EQ(StoredState(), 1);
    Play(2);
    EXPECT_TRUE(PromptOpen());
}

// One row for each button of the prompt. The stored 1 of btnLater is also the state a new game
// starts with, so that answer leaves the question open.
struct Answer {
    const char* button;
    int stored;
    bool opensStorePage;
    bool asksAgain;
};

// GoogleTest finds this by argument lookup and names the button in a failure instead of dumping
// the struct's bytes.
void PrintTo(const Answer& answer, std::ostream* out) { *out << answer.button; }

class RateUsAnswerTest : public RateUsPromptTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(RateUsAnswerTest, TheAnswerIsKeptAndLaterAloneAsksAgainAfter900Seconds) {
    const Answer& answer = GetParam();
    Launch();
    Play(901);
    ASSERT_TRUE(PromptOpen());
    Click(std::string(Prompt) + answer.button);
    EXPECT_FALSE(PromptOpen());
    EXPECT_EQ(StoredState(), answer.stored);
    EXPECT_EQ(links.Opened(), answer.opensStorePage ? std::vector<std::string>{"https://store.example/app/tallgrass"}
                                                    : std::vector<std::string>{});
    Play(899);
    EXPECT_FALSE(PromptOpen());
    Play(2);
    EXPECT_EQ(PromptOpen(), answer.asksAgain);
    EXPECT_EQ(PromptGone(), !answer.asksAgain);

    // The next launch asks after 300 s again, unless the answer ended it for good.
    Relaunch();
    // One second past the 300 of a later play, where btnLater must ask again and the other two
    // answers must have stayed final across the save.
    Play(301);
    EXPECT_EQ(PromptOpen(), answer.asksAgain);
    EXPECT_EQ(PromptGone(), !answer.asksAgain);
}

// The test name drops the "btn" prefix, so btnRateNow runs as RateNow. GoogleTest needs these
// names unique and free of punctuation.
INSTANTIATE_TEST_SUITE_P(Answers, RateUsAnswerTest,
                         ::testing::Values(Answer{"btnRateNow", 0, true, false}, Answer{"btnLater", 1, false, true},
                                           Answer{"btnNever", 2, false, false}),
                         [](const auto& test) { return std::string(test.param.button).substr(3); });

}  // namespace
