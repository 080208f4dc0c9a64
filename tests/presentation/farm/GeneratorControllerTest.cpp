// The pens of the farm: herds, confetti, rising amounts and taps.
#include "presentation/farm/GeneratorController.h"

#include <cmath>

#include "common/FarmSceneTest.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/Transform.h"
#include "presentation/farm/ConfettiBurst.h"
#include "presentation/panels/plant/PlantUIController.h"

namespace {

using Tallgrass::Presentation::Farm::GeneratorController;
using Tallgrass::Presentation::Farm::GeneratorControllerBase;

class GeneratorControllerTest : public Tallgrass::Testing::FarmSceneTest {
protected:
    GeneratorController& Dog() { return Component<GeneratorController>("Farm/Home/Dog"); }
    // The dog is generator 0 of environment 0. Passing false makes it a new planting rather than a
    // restored one, and the frame lets the pen act on it.
    void PlantDog() {
        Game().PlantGenerator(GeneratorAt(0, 0), false);
        Frame();
    }
    // Finished amounts stay under ProduceInfo as inactive children, so the child count alone would
    // include those waiting for reuse.
    int ActiveTexts() {
        int count = 0;
        for (const auto& text : Find("Farm/ProduceInfo")->Children()) count += text->ActiveSelf() ? 1 : 0;
        return count;
    }
};

// The table fits 1 + 5 * (level - 1) / (maxLevel - 1) with the fraction dropped. Level 10 of 50
// gives 45 / 49, so still one animal; level 11 gives 50 / 49, so two; only level 50 reaches the
// full five extra. With a top level of 2 the range is a single step, which adds all five at once.
TEST(HerdSizeTest, OneAnimalAtTheFirstLevelAndOneMoreForEachFifthOfTheRange) {
    const struct {
        int level, maxLevel, herd;
    } cases[] = {{1, 50, 1}, {10, 50, 1}, {11, 50, 2}, {20, 50, 2}, {21, 50, 3}, {49, 50, 5}, {50, 50, 6}, {2, 2, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.maxLevel));
        EXPECT_EQ(GeneratorController::HerdSize(c.level, c.maxLevel, 5), c.herd);
    }
}

TEST_F(GeneratorControllerTest, PlantingShowsAnAnimalAtOnceAndConfettiThatGoesBackToItsPoolAfterFiveSeconds) {
    Launch();
    PlantDog();
    EXPECT_NE(Find("Farm/Home/Dog/Animal1"), nullptr);
    Tallgrass::Engine::SceneObject* confetti = Find("Farm/Home/Dog/Confetti");
    ASSERT_NE(confetti, nullptr);
    EXPECT_TRUE(confetti->ActiveSelf());
    EXPECT_TRUE(confetti->GetComponent<Tallgrass::Presentation::Farm::ConfettiBurst>()->IsPlaying());
    Seconds(5.1f);
    // The path no longer matches because the object has moved to the pool under PlantVfx. It is
    // switched off and not destroyed, so the pointer taken earlier can still be read.
    EXPECT_EQ(Find("Farm/Home/Dog/Confetti"), nullptr);
    EXPECT_FALSE(confetti->ActiveSelf());
    EXPECT_EQ(confetti->Parent(), Find("Farm/PlantVfx"));
}

TEST_F(GeneratorControllerTest, QuickUpgradesAddTheMissingAnimalsOneASecondUpToTheHerdSize) {
    Launch();
    SetHearts(1e9);
    PlantDog();
    GeneratorAt(0, 0).Upgrade(10);
    GeneratorAt(0, 0).Upgrade(10);
    Frame();
    // Level 21 allows three animals, but the frame after the upgrades still shows only the first.
    // The others follow at one second intervals, and the later wait of three seconds adds none
    // beyond the herd size.
    EXPECT_EQ(Dog().CreatedAnimals(), 1);
    Seconds(1.05f);
    EXPECT_EQ(Dog().CreatedAnimals(), 2);
    Seconds(1.0f);
    EXPECT_EQ(Dog().CreatedAnimals(), 3);
    Seconds(3);
    EXPECT_EQ(Dog().CreatedAnimals(), GeneratorController::HerdSize(21, 50, 5));
    for (int i = 0; i < 3; ++i) GeneratorAt(0, 0).Upgrade(10);
    GeneratorAt(0, 0).Upgrade(9);
    // The herd of six is due only at the top level, so the test stops here if the upgrades did not
    // reach it. Three animals are then missing, and six seconds are ample at one a second.
    ASSERT_EQ(GeneratorAt(0, 0).Level(), GeneratorAt(0, 0).MaxLevel());
    Seconds(6);
    EXPECT_EQ(Dog().CreatedAnimals(), 6);
}

TEST_F(GeneratorControllerTest, ARestoredAnimalGetsItsWholeHerdOneASecondWithoutConfetti) {
    Launch();
    SetHearts(1e9);
    PlantDog();
    GeneratorAt(0, 0).Upgrade(10);
    GeneratorAt(0, 0).Upgrade(10);
    // Nothing plants the dog again after this: the second launch must bring it back at level 21
    // from what the first one left behind.
    lifecycle->Quit();
    host->EndLaunch();
    Launch();
    EXPECT_EQ(Find("Farm/Home/Dog/Confetti"), nullptr);
    Seconds(2.1f);
    EXPECT_EQ(Dog().CreatedAnimals(), 3);
    EXPECT_EQ(Find("Farm/Home/Dog/Confetti"), nullptr);
}

TEST_F(GeneratorControllerTest, ATapProducesOnAPlantedPenOpensThePlantPanelOnAnEmptyOneAndNothingAtTheEndOfADrag) {
    Launch();
    int clicked = 0, plantClicks = 0;
    // Both events are static and outlive the test. The scoped connections end the subscriptions on
    // return, before the counters captured by reference are gone.
    Tallgrass::ScopedConnection a = GeneratorControllerBase::Clicked.Subscribe([&](GeneratorControllerBase&) { ++clicked; });
    Tallgrass::ScopedConnection b = GeneratorController::PlantClick.Subscribe([&](GeneratorController&) { ++plantClicks; });
    Click("Farm/Home/Dog");
    EXPECT_EQ(plantClicks, 1);
    EXPECT_EQ(clicked, 0);
    // The first tap opened this panel, so planting goes through it, and half a second passes
    // before the pen is tapped again.
    Component<Tallgrass::Presentation::Panels::PlantUIController>("Panels/PlantPanel").Plant();
    Seconds(0.5f);
    Click("Farm/Home/Dog");
    EXPECT_EQ(clicked, 1);
    const auto rect = *app->WindowRectOf(*Find("Farm/Home/Dog"));
    // The drag begins in the middle of the pen and ends 200 beyond its edge, so a press that
    // started on the pen must still not count as a tap.
    input->Drag({rect.x + rect.width / 2, rect.y + rect.height / 2}, {rect.x + rect.width / 2, rect.y - 200});
    EXPECT_EQ(clicked, 1);
}

TEST_F(GeneratorControllerTest, AProductionShowsItsAmountOnlyWhileThePenIsOnScreen) {
    Launch();
    PlantDog();
    Seconds(1.5f);
    // Other amounts may already be on show, so the test compares with this count instead of
    // expecting exactly one.
    const int shown = ActiveTexts();
    GeneratorAt(0, 0).Produce();
    Frame();
    EXPECT_EQ(ActiveTexts(), shown + 1);
    // An amount lasts one second, so the earlier ones are gone before the camera moves away and
    // the next count is taken.
    Seconds(1.2f);
    Find("CameraRig")->GetTransform().localPosition.x = 300;
    Frame();
    const int before = ActiveTexts();
    GeneratorAt(0, 0).Produce();
    Frame();
    EXPECT_EQ(ActiveTexts(), before);
}

TEST_F(GeneratorControllerTest, AnAmountRisesShrinksAndFadesForASecondThenGoesBackToItsPool) {
    Launch();
    PlantDog();
    Seconds(1.5f);
    Tallgrass::Engine::SceneObject* text = nullptr;
    // A second try is made only if the first production left no active amount to follow.
    for (int tries = 0; tries < 2 && !text; ++tries) {
        Seconds(1.2f);  // every earlier amount is back in the pool
        GeneratorAt(0, 0).Produce();
        Frame();
        for (const auto& child : Find("Farm/ProduceInfo")->Children())
            if (child->ActiveSelf()) text = child.get();
    }
    ASSERT_NE(text, nullptr);
    const auto& look = *text->GetComponent<Tallgrass::Engine::TextRenderer>();
    const float start = Find("Farm/Home/Dog/ProducePos")->GetTransform().Position().y;
    // The frame run after Produce has already played one sixtieth of a second, so this wait ends
    // at exactly half of the one second animation.
    Seconds(0.5f - 1 / 60.f);
    // Half way: ease-in quint, quad and sine of one half.
    EXPECT_NEAR(look.style.color.a, 1 - std::pow(0.5f, 5.f), 0.01f);
    // At half time the alpha has dropped to 0.969, the scale is 1 - 0.4 * 0.25 = 0.9, and the text
    // has risen 20 * (1 - cos 45°), about 5.9 of its 20 units.
    EXPECT_NEAR(text->GetTransform().localScale.x, 1 - 0.4f * 0.25f, 0.01f);
    EXPECT_NEAR(text->GetTransform().Position().y, start + 20 * (1 - std::cos(0.25f * 3.14159265f)), 0.1f);
    // The total is now about 1.05 s, just past the end. The pooled object keeps its last values,
    // so the final alpha and height can still be read.
    Seconds(0.55f);
    EXPECT_FALSE(text->ActiveSelf());
    EXPECT_NEAR(look.style.color.a, 0, 1e-6f);
    EXPECT_NEAR(text->GetTransform().Position().y, start + 20, 1e-3f);
    // The next amount takes a copy from the pool: no new one is made.
    const std::size_t copies = Find("Farm/ProduceInfo")->ChildCount();
    GeneratorAt(0, 0).Produce();
    Frame();
    EXPECT_EQ(Find("Farm/ProduceInfo")->ChildCount(), copies);
}

}  // namespace
