/*
 * Follows presses and releases from the simulated input through the touch controller to an animal
 * that counts what reaches it. A press over the UI sets a flag that the controller keeps until a
 * later press, and while it is set a release does not reach the animal.
 */
#include "presentation/touch/TouchController.h"

#include "common/InputSceneTest.h"
#include "presentation/touch/InputHelper.h"

namespace {

using namespace Tallgrass;
using namespace Tallgrass::Engine;
using namespace Tallgrass::Presentation::Touch;
using Tallgrass::Helpers::InputHelper;

class TouchControllerTest : public Testing::InputSceneTest {};

TEST_F(TouchControllerTest, APressOverTheUIMakesItsReleaseIgnored) {
    BuildScene();
    input->Press(PanelPoint());
    EXPECT_TRUE(touchController->PointerWasOnUI());
    input->Release(AnimalPoint());
    EXPECT_EQ(animal->ended, 0);

    // A new press on the animal clears the flag left by the panel, so both halves of this tap
    // arrive.
    input->Tap(AnimalPoint());
    EXPECT_FALSE(touchController->PointerWasOnUI());
    EXPECT_EQ(animal->began, 1);
    EXPECT_EQ(animal->ended, 1);
}

TEST_F(TouchControllerTest, ASecondPointerOverAPanelStopsThePressAfterTheFirstAndVoidsTheRelease) {
    BuildScene();
    input->FingerDown(1, AnimalPoint());
    input->FingerDown(2, PanelPoint());
    // Both fingers land in one frame: the first still reaches the animal before the second one
    // sets the flag.
    input->Frame();
    EXPECT_EQ(animal->began, 1);
    EXPECT_TRUE(touchController->PointerWasOnUI());
    input->FingerUp(1, AnimalPoint());
    input->FingerUp(2, PanelPoint());
    input->Frame();
    EXPECT_EQ(animal->ended, 0);
}

TEST_F(TouchControllerTest, ATouchBesideEveryObjectReachesNone) {
    BuildScene();
    input->Tap(FarmPoint());
    EXPECT_EQ(animal->began, 0);
    EXPECT_EQ(animal->ended, 0);
}

TEST_F(TouchControllerTest, TheUIQueryAnswersForThePointsOfTheUI) {
    BuildScene();
    const Letterbox& box = app->GetLetterbox();
    EXPECT_TRUE(InputHelper::IsPointerOverUIObject(box.WindowToScreen(PanelPoint())));
    EXPECT_FALSE(InputHelper::IsPointerOverUIObject(box.WindowToScreen(FarmPoint())));
    // Once detached, the static query answers false even for a point on the panel.
    touches->Detach();
    EXPECT_FALSE(InputHelper::IsPointerOverUIObject(box.WindowToScreen(PanelPoint())));
}

}  // namespace
