// The tutorial over the farm: its steps and their hints, the transitions (the two
// animals of an old save included), the saved step a restart resumes, and hints that
// never take a touch from the game.
#include <algorithm>

#include "boosters/MainBoosterManager.h"
#include "common/FarmSceneTest.h"
#include "economy/GeneratorBase.h"
#include "economy/LevelManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using namespace Tallgrass;
using Models::HowToPlayState;

class HowToPlayManagerTest : public Testing::FarmSceneTest {
protected:
    static constexpr const char* TapHand = "Farm/Home/HowToPlayHints/imageTapHand";
    static constexpr const char* TextTap = "Farm/Home/HowToPlayHints/textTap";
    static constexpr const char* UpgradeHand = "HUD/BottomBar/btnUpgradePanel/imageUpgradeHand";
    static constexpr const char* Overlay = "Panels/howToPlayBoosterPanel";
    static constexpr const char* Dog = "Farm/Home/Dog";
    static constexpr const char* BoosterButton = "HUD/BottomBar/openCloseBoosterPanelButton";

    // A relaunch of a game saved at `step`.
    void LaunchAt(HowToPlayState step) {
        Launch();
        Game().HowToPlayState = step;
        Relaunch();
    }
    void Relaunch() {
        lifecycle->Quit();
        host->EndLaunch();
        Launch();
    }
    HowToPlayState Step() { return Game().HowToPlayState; }
    bool Shown(const std::string& path) {
        Engine::SceneObject* object = Find(path);
        return object && object->ActiveInHierarchy() && !object->IsDestroyed();
    }
    std::string Hint() { return Shown(TextTap) ? Component<Engine::Text>(TextTap).text : ""; }
    void PlantTheDog() {
        Game().PlantGenerator(GeneratorAt(0, 0), false);
        Frame();
    }
    // The level-up that brings the booster drawer's button, its bonus put away.
    void LevelUp() {
        Game().LevelManager().UpdateLevel();
        Frame();
        BackKey();
        Seconds(0.4f);
    }
    void Report(std::size_t animal, bool canUpgrade) { Models::GeneratorBase::UpgradeStateChanged.Raise(GeneratorAt(0, animal), canUpgrade); }
};

TEST_F(HowToPlayManagerTest, AFreshGamePulsesTheHandOverThePenAndPlantingSwitchesToTapOnTheNextFrame) {
    Launch();
    EXPECT_EQ(Step(), HowToPlayState::PlantState);
    EXPECT_TRUE(Shown(TapHand));
    EXPECT_EQ(Hint(), "");
    EXPECT_FALSE(Shown(UpgradeHand));
    Seconds(0.25f);
    EXPECT_GT(Find(TapHand)->GetTransform().localScale.x, 1.2f);
    // The hand lies over the pen and the tap reaches the pen beneath: its plant panel.
    Click(TapHand);
    Seconds(0.6f);
    EXPECT_TRUE(Shown("Panels/PlantPanel/plantUIContainer/btnPlant"));
    BackKey();
    Game().PlantGenerator(GeneratorAt(0, 0), false);
    EXPECT_EQ(Step(), HowToPlayState::PlantState);
    Frame();
    EXPECT_EQ(Step(), HowToPlayState::TapState);
    EXPECT_EQ(Hint(), "Tap");
    EXPECT_TRUE(Shown(TapHand));
}

TEST_F(HowToPlayManagerTest, TheFirstTapAsksForMoreAndTheFifthEndsTheHints) {
    Launch();
    PlantTheDog();
    Seconds(0.5f);
    SetHearts(0);  // no animal can be upgraded, so the waiting step stays
    Frame();
    // Every tap lands on the hand and its text, and the pen under them takes it.
    Click(TapHand);
    Frame();
    EXPECT_EQ(Step(), HowToPlayState::TapMoreState);
    EXPECT_EQ(Hint(), "Tap More");
    for (int tap = 2; tap <= 4; ++tap) Click(TapHand);
    Frame();
    EXPECT_EQ(Step(), HowToPlayState::TapMoreState);
    Click(TextTap);
    Frame();
    EXPECT_EQ(Step(), HowToPlayState::WaitUpgradableState);
    EXPECT_FALSE(Shown(TapHand));
    EXPECT_FALSE(Shown(TextTap));
    EXPECT_FALSE(Shown(UpgradeHand));
}

TEST_F(HowToPlayManagerTest, TheWaitingStepFollowsTheLastReportOfAnyAnimalEvenOneMadeBeforeIt) {
    LaunchAt(HowToPlayState::WaitUpgradableState);
    Report(1, true);
    Report(0, false);
    Frames(2);
    EXPECT_EQ(Step(), HowToPlayState::WaitUpgradableState);
    Report(1, true);
    Frame();
    EXPECT_EQ(Step(), HowToPlayState::UpgradeState);

    LaunchAt(HowToPlayState::TapMoreState);
    Report(2, true);
    for (int tap = 0; tap < 5; ++tap) Models::GeneratorBase::Clicked.Raise(GeneratorAt(0, 0));
    Frames(2);
    EXPECT_EQ(Step(), HowToPlayState::UpgradeState);
}

TEST_F(HowToPlayManagerTest, TwoAnimalsInThePlantingStepNeverEndIt) {
    Launch();
    SetHearts(1000);
    Game().PlantGenerator(GeneratorAt(0, 0), false);
    Game().PlantGenerator(GeneratorAt(0, 1), false);
    Seconds(1);
    EXPECT_EQ(Step(), HowToPlayState::PlantState);
    // An old save with two animals and the first step: replanted, they keep it there.
    Relaunch();
    Seconds(1);
    EXPECT_EQ(Game().GeneratorCount(), 2);
    EXPECT_EQ(Step(), HowToPlayState::PlantState);
    EXPECT_TRUE(Shown(TapHand));
}

TEST_F(HowToPlayManagerTest, TheUpgradeHandLeadsToThePanelAndTheBoosterButtonToTheExplanation) {
    LaunchAt(HowToPlayState::UpgradeState);
    LevelUp();
    ASSERT_TRUE(Shown(UpgradeHand));
    // It bobs between its place and half as far again from the button.
    float lowest = 1e9f, highest = -1e9f;
    for (int frame = 0; frame < 75; ++frame) {
        Frame();
        const float y = Component<Engine::RectTransform>(UpgradeHand).anchoredPosition.y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    EXPECT_NEAR(highest / lowest, 1.5f, 0.05f);

    Click("HUD/BottomBar/btnUpgradePanel");
    Frame();
    EXPECT_EQ(Step(), HowToPlayState::BoosterState);
    EXPECT_FALSE(Shown(UpgradeHand));
    BackKey();
    Seconds(0.5f);

    // The drawer opens as always, and the explanation pops up above it.
    Click(BoosterButton);
    Seconds(0.6f);
    EXPECT_TRUE(Shown("HUD/BoosterPanel/boostersContainerGO/Food/btnUse"));
    ASSERT_TRUE(Shown(Overlay));
    EXPECT_EQ(Step(), HowToPlayState::BoosterState);
    // The next touch puts it away and still reaches what lies beneath it.
    Click("HUD/BoosterPanel/boostersContainerGO/Food/btnUse");
    EXPECT_EQ(Models::Boosters::MainBoosterManager::GetMainBoosterOfType(Models::Boosters::MainBoosterType::Food).State(),
              Models::Boosters::BoosterState::Using);
    Frame();
    EXPECT_EQ(Step(), HowToPlayState::CompletedState);
    Seconds(0.4f);
    EXPECT_FALSE(Shown(Overlay));
    for (const char* gone : {"HowToPlay", TapHand, TextTap, UpgradeHand}) EXPECT_EQ(Find(gone), nullptr) << gone;
}

TEST_F(HowToPlayManagerTest, ARestartResumesAtTheSavedStepWithItsHintAndAfterTheLastShowsNone) {
    struct Case {
        HowToPlayState step;
        bool tapHand;
        const char* hint;
        bool upgradeHand;
    };
    const Case cases[] = {
        {HowToPlayState::PlantState, true, "", false},         {HowToPlayState::TapState, true, "Tap", false},
        {HowToPlayState::TapMoreState, true, "Tap More", false}, {HowToPlayState::WaitUpgradableState, false, "", false},
        {HowToPlayState::UpgradeState, false, "", true},       {HowToPlayState::BoosterState, false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        LaunchAt(c.step);
        Frames(2);
        EXPECT_EQ(Step(), c.step);
        EXPECT_EQ(Shown(TapHand), c.tapHand);
        EXPECT_EQ(Hint(), c.hint);
        EXPECT_EQ(Shown(UpgradeHand), c.upgradeHand);
        EXPECT_FALSE(Shown(Overlay));
    }
    // The booster step is armed again: its button brings the explanation.
    LevelUp();
    Click(BoosterButton);
    Seconds(0.6f);
    EXPECT_TRUE(Shown(Overlay));

    LaunchAt(HowToPlayState::CompletedState);
    for (const char* gone : {"HowToPlay", TapHand, TextTap, UpgradeHand}) EXPECT_EQ(Find(gone), nullptr) << gone;
    EXPECT_FALSE(Shown(Overlay));
}

}  // namespace
