/*
 * Steers a camera rig over a farm scene with simulated fingers and a mouse wheel, and checks where
 * the rig and the zoom end up. Tests build the scene first, except where saved preferences have to
 * be in place before the controller wakes. Input is given in window pixels, two logical pixels
 * each on a 1080 by 1920 screen, and moves the rig along x for vertical and z for horizontal
 * drags. Zoom changes also arrive through an event whose values the fixture collects.
 */
#include "presentation/touch/CameraController.h"

#include <limits>
#include <tuple>
#include <vector>

#include "common/InputSceneTest.h"
#include "game/GameBase.h"
#include "persistence/Serializer.h"

namespace {

using namespace Tallgrass;
using namespace Tallgrass::Engine;
using namespace Tallgrass::Presentation::Touch;
using Tallgrass::Services::Serializer::Serializer;

class CameraControllerTest : public Testing::InputSceneTest {
protected:
    void SetUp() override {
        InputSceneTest::SetUp();
        // Subscribed before a test builds its scene, so an announcement made during the building
        // would be recorded too.
        resizedConnection = CameraController::CameraResized.Subscribe(
            [this](float size, float low, float high) { resized.emplace_back(size, low, high); });
    }

    std::vector<std::tuple<float, float, float>> resized;
    // Declared after the list it feeds, so it is destroyed first and its listener cannot write to
    // a list that is gone.
    ScopedConnection resizedConnection;
};

TEST_F(CameraControllerTest, StepsUnderTheSwipeThresholdNeverPanAndTheTapReachesTheAnimal) {
    BuildScene();
    // 4 window pixels a step: 8 logical pixels, 0.0074 of the screen's width.
    const Vector2 start = AnimalPoint();
    // The whole path is 40 pixels, but the threshold is held against each single step, so ten
    // small ones add up to a tap and not to a pan.
    input->Drag(start, start + Vector2{40, 0}, 10);
    EXPECT_EQ(Rig(), Vector3(0, 0, 0));
    EXPECT_FALSE(controller->IsSwiping);
    EXPECT_EQ(animal->began, 1);
    EXPECT_EQ(animal->ended, 1);
    EXPECT_EQ(animal->taps, 1);
}

TEST_F(CameraControllerTest, AStepOverTheThresholdPansByTheSwipeSpeedAndMakesTheLiftNoTap) {
    BuildScene();
    EXPECT_FLOAT_EQ(controller->SwipeSpeed(), 100);  // at size 50
    const Vector2 start = AnimalPoint();
    input->Press(start);
    input->Move(start + Vector2{20, 0});  // 40 of 1080 logical pixels to the right
    EXPECT_TRUE(controller->IsSwiping);
    // 40 / 1080 * 100 moves the rig by about 3.7 units.
    EXPECT_NEAR(Rig().z, 40.0f / 1080 * 100, 1e-4);
    input->Move(start + Vector2{20, -10});  // and 20 of 1920 up
    // The aspect factor turns the share of the height into a share of the width: 20 / 1080 * 100,
    // about 1.85. A pixel therefore moves the ground equally far in both directions.
    EXPECT_NEAR(Rig().x, -20.0f / 1920 * 100 * (1920.0f / 1080), 1e-4);
    // The finger lifts where it went down, yet no tap follows, because the pan in between has
    // already ruled it out.
    input->Release(start);
    EXPECT_EQ(animal->ended, 1);
    EXPECT_EQ(animal->taps, 0);
}

TEST_F(CameraControllerTest, PinchStopsAtTheZoomLimits) {
    BuildScene();
    // Four pinches ask for more than the range allows, so the size has to stop at the limit of
    // 250.
    for (int i = 0; i < 4; ++i) input->Pinch(FarmPoint(), 0.3f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 250);
    ASSERT_FALSE(resized.empty());
    // The event carries the new size, then the lower and the upper limit.
    EXPECT_EQ(resized.back(), std::make_tuple(250.0f, 25.0f, 250.0f));
    EXPECT_FLOAT_EQ(controller->SwipeSpeed(), 300);  // recomputed when the pinch ends
    for (int i = 0; i < 4; ++i) input->Pinch(FarmPoint(), 4);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 25);
    // About 511 at size 50 and 400 here: the closer the view, the shorter the glide.
    EXPECT_FLOAT_EQ(controller->LerpScaleFactor(), 400);
}

TEST_F(CameraControllerTest, APinchCentredOverAPanelChangesNothing) {
    BuildScene();
    input->Pinch(PanelPoint(), 3);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 50);
    EXPECT_TRUE(resized.empty());
    EXPECT_FALSE(controller->IsZooming);
}

TEST_F(CameraControllerTest, TheWheelZoomsLikeAPinchAboutTheMouse) {
    BuildScene();
    // The ground under the mouse, off the middle of the screen, stays under it.
    const Vector3 ground = camera->ScreenPointToRay(app->GetLetterbox().WindowToScreen(FarmPoint())).origin;
    input->Wheel(FarmPoint(), 2);
    // Two notches scale by 1.1 each: 1.1 * 1.1 - 1 = 0.21, times 80 is 16.8, which takes the size
    // from 50 to 33.2.
    EXPECT_NEAR(camera->orthographicSize, 50 - (1.1f * 1.1f - 1) * 80, 1e-3);
    const Vector2 seen = WindowOf({ground.x, 0, ground.z});
    EXPECT_NEAR(seen.x, FarmPoint().x, 0.01f);
    EXPECT_NEAR(seen.y, FarmPoint().y, 0.01f);
    // Keeping an off-centre point in place while zooming is possible only if the rig moves along.
    EXPECT_NE(Rig(), Vector3(0, 0, 0));
    const Vector3 zoomed = Rig();
    // Over a panel the wheel is ignored, so both the size and the rig stay as the first turn left
    // them.
    input->Wheel(PanelPoint(), -2);
    EXPECT_NEAR(camera->orthographicSize, 50 - (1.1f * 1.1f - 1) * 80, 1e-3);
    EXPECT_EQ(Rig(), zoomed);
}

TEST_F(CameraControllerTest, AtALimitADragOutwardsIsUndoneInTheSameFrame) {
    BuildScene();
    // The view is 50 units tall (x) and 28.125 wide (z) either way of the rig.
    struct Case {
        const char* edge;
        Vector3 rig;
        Vector2 step;  // window pixels
    };
    // Each rig position puts the edge of the view exactly at 200: 150 + 50 along x and 171.875 +
    // 28.125 along z. Any step outwards would go beyond it.
    for (const Case& c : {Case{"top", {150, 0, 0}, {0, 40}}, Case{"bottom", {-150, 0, 0}, {0, -40}},
                          Case{"left", {0, 0, 171.875f}, {40, 0}}, Case{"right", {0, 0, -171.875f}, {-40, 0}}}) {
        SCOPED_TRACE(c.edge);
        PlaceRig(c.rig);
        input->Press(FarmPoint());
        input->Move(FarmPoint() + c.step);
        EXPECT_NEAR(Rig().x, c.rig.x, 1e-3);
        EXPECT_NEAR(Rig().z, c.rig.z, 1e-3);
        input->Release(FarmPoint() + c.step);
        // Gives a glide started by the release time to show itself; it must not carry the rig over
        // the limit either.
        for (int i = 0; i < 30; ++i) input->Frame();
        EXPECT_NEAR(Rig().x, c.rig.x, 1e-3);
        EXPECT_NEAR(Rig().z, c.rig.z, 1e-3);
    }
}

TEST_F(CameraControllerTest, ADragThatStartsOverAPanelNeverMovesTheCamera) {
    BuildScene();
    input->Drag(PanelPoint(), FarmPoint(), 10);
    EXPECT_EQ(Rig(), Vector3(0, 0, 0));
    // The lock taken by a drag that began on a panel ends with the finger's lift, so the next drag
    // on the farm pans again.
    EXPECT_FALSE(controller->IsSwipeLocked());
    input->Drag(FarmPoint(), FarmPoint() + Vector2{100, 0}, 5);
    EXPECT_GT(Rig().z, 1);
}

TEST_F(CameraControllerTest, AfterAPinchALeftoverFingerDoesNotPanUntilAllFingersLifted) {
    BuildScene();
    const Vector2 a{200, 300}, b{340, 300};
    input->FingerDown(1, a);
    input->FingerDown(2, b);
    input->Frame();
    // Both fingers move 40 pixels outwards, from 140 apart to 220.
    input->FingerMove(1, a - Vector2{40, 0});
    input->FingerMove(2, b + Vector2{40, 0});
    input->Frame();
    EXPECT_TRUE(controller->IsZooming);
    input->FingerUp(2, b + Vector2{40, 0});
    input->Frame();
    for (int i = 1; i <= 5; ++i) {
        // Every step is well over the swipe threshold, so only the lock left by the pinch can keep
        // the rig still.
        input->FingerMove(1, a + Vector2{30.0f * i, 20.0f * i});
        input->Frame();
    }
    EXPECT_EQ(Rig(), Vector3(0, 0, 0));
    input->FingerUp(1, a + Vector2{150, 100});
    input->Frame();
    EXPECT_FALSE(controller->IsZooming);
    EXPECT_FALSE(controller->IsSwipeLocked());
    input->Drag(FarmPoint(), FarmPoint() + Vector2{100, 0}, 5);
    EXPECT_GT(Rig().z, 1);
}

TEST_F(CameraControllerTest, AFlickWhoseGlideTargetIsUnderLerpStartThresholdStopsAtOnce) {
    BuildScene();
    input->Press(FarmPoint());
    input->Move(FarmPoint() + Vector2{30, 0});
    // One window pixel: 2/1080 of the screen, times the glide factor (511) under 1 unit.
    input->Move(FarmPoint() + Vector2{31, 0});
    const Vector3 before = Rig();
    // The glide is reckoned from the last step, not from the whole drag: 2 / 1080 * 511 is about
    // 0.95 units. The 30 pixels before it would have given about 28.
    input->Release(FarmPoint() + Vector2{31, 0});
    EXPECT_FALSE(controller->IsSwiping);
    EXPECT_FALSE(controller->IsLerping());
    input->Frame();
    EXPECT_EQ(Rig(), before);
}

TEST_F(CameraControllerTest, ALongerFlickGlidesOnAndSettlesNearItsTarget) {
    BuildScene();
    input->Press(FarmPoint());
    input->Move(FarmPoint() + Vector2{30, 0});
    const Vector3 afterDrag = Rig();
    input->Release(FarmPoint() + Vector2{30, 0});
    ASSERT_TRUE(controller->IsLerping());
    // The single step of 30 window pixels is 60 logical ones, which at size 50 makes a glide of
    // about 28 units.
    const float reach = 60.0f / 1080 * controller->LerpScaleFactor();
    EXPECT_NEAR(controller->LerpTarget().z, afterDrag.z + reach, 1e-3);
    // The cap makes a glide that does not end fail the test instead of hanging it.
    for (int i = 0; i < 120 && controller->IsLerping(); ++i) input->Frame();
    EXPECT_FALSE(controller->IsLerping());
    EXPECT_FALSE(controller->IsSwiping);
    // The glide ends as soon as it is close enough, so the rig may rest short of the target by up
    // to the threshold.
    EXPECT_NEAR(Rig().z, afterDrag.z + reach, controller->LerpFinishThreshold);
}

TEST_F(CameraControllerTest, AFingerDownStopsTheGlide) {
    BuildScene();
    input->Drag(FarmPoint(), FarmPoint() + Vector2{60, 0}, 2);
    ASSERT_TRUE(controller->IsLerping());
    input->Press(FarmPoint());
    EXPECT_FALSE(controller->IsLerping());
    // Read after the press, so the next frame shows whether anything still moves the rig.
    const Vector3 stopped = Rig();
    input->Frame();
    EXPECT_EQ(Rig(), stopped);
}

TEST_F(CameraControllerTest, AFirstLaunchKeepsTheScenesCameraAndWritesItAtTheFirstSave) {
    BuildScene();
    EXPECT_EQ(Rig(), Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 50);
    EXPECT_FALSE(preferences->HasKey("camPosX"));
    input->Drag(FarmPoint(), FarmPoint() + Vector2{60, 30}, 3);
    for (int i = 0; i < 60; ++i) input->Frame();
    // Stands in for a save: the controller writes its view when this event is raised, with the rig
    // wherever the drag and its glide have left it.
    Serializer::Serializing.Raise();
    EXPECT_FLOAT_EQ(preferences->GetFloat("camPosX"), Rig().x);
    EXPECT_FLOAT_EQ(preferences->GetFloat("camPosZ"), Rig().z);
    EXPECT_FLOAT_EQ(preferences->GetFloat("camOrtoSize"), 50);
}

TEST_F(CameraControllerTest, ASavedViewIsRestoredAsStoredAndAPartialOneIsIgnored) {
    struct Case {
        const char* name;
        bool x, z;
        float savedSize;  // 0: none saved
        Vector3 rig;
        float orthographicSize;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The view is taken as a whole or not at all: a missing x also discards the size of 12, and an
    // unusable size also discards the position. A size of 300 is restored although pinching stops
    // at 250.
    for (const Case& c : {Case{"all", true, true, 300, {30, 0, -40}, 300}, Case{"no size", true, true, 0, {}, 50},
                          Case{"no x", false, true, 12, {}, 50}, Case{"damaged size", true, true, nan, {}, 50},
                          Case{"negative size", true, true, -5, {}, 50}}) {
        SCOPED_TRACE(c.name);
        // Starts every case with a new fixture by hand. The preferences are filled in before the
        // scene is built, because the controller reads them as it wakes.
        TearDown();
        SetUp();
        if (c.x) preferences->SetFloat("camPosX", 30);
        if (c.z) preferences->SetFloat("camPosZ", -40);
        // NaN is unequal to 0, so the damaged size does get stored.
        if (c.savedSize != 0) preferences->SetFloat("camOrtoSize", c.savedSize);
        BuildScene();
        EXPECT_EQ(Rig(), c.rig);
        EXPECT_FLOAT_EQ(camera->orthographicSize, c.orthographicSize);
    }
}

TEST_F(CameraControllerTest, GameLoadedAnnouncesTheZoom) {
    BuildScene();
    Models::GameBase::GameLoaded.Raise();
    // Exactly one entry also shows that building the scene announces nothing by itself.
    ASSERT_EQ(resized.size(), 1u);
    EXPECT_EQ(resized[0], std::make_tuple(50.0f, 25.0f, 250.0f));
}

TEST_F(CameraControllerTest, RegistersWhenItWakes) {
    BuildScene();
    EXPECT_EQ(Servarium::Request<CameraController>(), controller);
}

}  // namespace
