// The farm draws its ground, fences and scenery once into a layer and each frame only
// what changed over it. Whatever the frame, the picture must equal the same frame's
// calls drawn one after the other with no layer: animals walk in front of and behind
// still things, amounts rise and fade, the camera pans and zooms, a pen is planted.
#include <gtest/gtest.h>

#include <string>

#include "common/FarmSceneTest.h"
#include "common/InLineDrawing.h"
#include "economy/Environment.h"
#include "platform/scene/Camera.h"

namespace {

using Tallgrass::Testing::SameAsDrawnInLine;

class FarmRedrawTest : public Tallgrass::Testing::FarmSceneTest {
protected:
    void SetUp() override {
        FarmSceneTest::SetUp();
        Launch();
        // Every frame is drawn, so the layer and the window change frame by frame.
        input.emplace(app->WindowSize(), [this] { DrawnFrame(); });
    }
    void DrawnFrame() {
        Frame();
        app->Render();
    }
    void DrawnFrames(int count) {
        for (int i = 0; i < count; ++i) DrawnFrame();
    }
    // Every area open, every animal planted at its top level, the herds grown.
    void GrowLateFarm() {
        SetHearts(1e30);
        for (auto& environment : Game().Environments()) {
            if (!environment->IsUnlocked()) environment->Unlock();
            for (auto& generatorBase : environment->generatorBases) {
                auto& generator = static_cast<Tallgrass::Models::Generator&>(*generatorBase);
                Game().PlantGenerator(generator, false);
                while (generator.Level() < generator.MaxLevel()) generator.Upgrade(1);
            }
        }
        Seconds(7);
    }
};

TEST_F(FarmRedrawTest, PlantingAPenRedrawsItsGhostShadeAndHerdAsAFullDrawingWould) {
    DrawnFrames(3);
    EXPECT_TRUE(SameAsDrawnInLine(*app)) << "a fresh farm";
    SetHearts(1e9);
    Game().PlantGenerator(GeneratorAt(0, 0), false);
    for (int step = 0; step < 4; ++step) {
        DrawnFrames(20);
        EXPECT_TRUE(SameAsDrawnInLine(*app)) << "planted, frame " << step * 20;
    }
}

TEST_F(FarmRedrawTest, WanderingHerdsRisingAmountsPansAndZoomsMatchAFullDrawing) {
    GrowLateFarm();
    DrawnFrames(2);
    for (int step = 0; step < 6; ++step) {
        DrawnFrames(15);
        EXPECT_TRUE(SameAsDrawnInLine(*app)) << "walking, frame " << step * 15;
    }
    const Tallgrass::Engine::Transform& rig = Find("CameraRig")->GetTransform();
    const Tallgrass::Engine::Vector3 before = rig.localPosition;
    input->Drag({270, 700}, {270, 500}, 6);
    EXPECT_FALSE(rig.localPosition == before);
    EXPECT_TRUE(SameAsDrawnInLine(*app)) << "panned";
    DrawnFrames(30);
    EXPECT_TRUE(SameAsDrawnInLine(*app)) << "after the pan";
    const float size = Component<Tallgrass::Engine::Camera>("CameraRig/Main Camera").orthographicSize;
    input->Wheel({270, 480}, -2);
    DrawnFrames(5);
    EXPECT_GT(Component<Tallgrass::Engine::Camera>("CameraRig/Main Camera").orthographicSize, size);
    EXPECT_TRUE(SameAsDrawnInLine(*app)) << "zoomed out";
    DrawnFrames(40);
    EXPECT_TRUE(SameAsDrawnInLine(*app)) << "after the zoom";
}

}  // namespace
