#include "common/EngineTest.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

namespace {

using namespace Tallgrass::Engine;

// The farm's camera: 60 world units from the centre to the top of the screen, so
// 16 screen pixels per world unit.
class WorldCanvasTest : public Tallgrass::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject& cameraObject = GetScene().CreateObject("Main Camera");
        cameraObject.GetTransform().localPosition = {0, 100, 0};
        cameraObject.GetTransform().localRotation = Quaternion::Euler(90, 90, 0);
        camera = &cameraObject.AddComponent<Camera>();
        camera->orthographicSize = 60;
    }
    Camera* camera = nullptr;
};

TEST_F(WorldCanvasTest, ABillboardStandsAtItsWorldPositionAndTakesTaps) {
    SceneObject& billboard = CreateCanvas(GetScene(), "Billboard");
    Canvas& canvas = *billboard.GetComponent<Canvas>();
    canvas.renderMode = RenderMode::WorldSpace;
    canvas.worldUnitsPerPixel = 0.05f;
    billboard.GetTransform().localPosition = {30, 0, -10};  // up 30, right 10
    RectOf(billboard).sizeDelta = {200, 100};
    Button& unlock = CreateButton(billboard, "btnUnlock", "Unlock", Color::White());
    Stretch(unlock.Object());
    int clicks = 0;
    unlock.onClick.AddListener([&] { ++clicks; });
    Frames();

    // 200 canvas units at 0.05 world units each and 16 pixels per unit: 160 pixels wide,
    // centred on screen (540 + 160, 960 + 480).
    const Rect rect = RectOf(unlock.Object()).ScreenRect();
    EXPECT_NEAR(rect.Center().x, 700, 0.01f);
    EXPECT_NEAR(rect.Center().y, 1440, 0.01f);
    EXPECT_NEAR(rect.width, 160, 0.01f);
    Tap(350, 240);  // the same point in the 540 x 960 window
    EXPECT_EQ(clicks, 1);
    // Zooming out shrinks it with the world.
    camera->orthographicSize = 120;
    EXPECT_NEAR(RectOf(unlock.Object()).ScreenRect().width, 80, 0.01f);
}

TEST_F(WorldCanvasTest, ARendererKnowsWhetherTheCameraSeesIt) {
    SceneObject& animal = GetScene().CreateObject("Dog");
    auto& sprite = animal.AddComponent<SpriteRenderer>();
    sprite.sprite = std::make_shared<Sprite>();
    sprite.size = 4;
    EXPECT_TRUE(sprite.IsVisibleFrom(*camera));
    animal.GetTransform().localPosition = {0, 0, -80};  // far off to the right
    EXPECT_FALSE(sprite.IsVisibleFrom(*camera));
    animal.GetTransform().localPosition = {0, 0, -35};  // its left edge still on screen
    EXPECT_TRUE(sprite.IsVisibleFrom(*camera));
    sprite.SetEnabled(false);
    EXPECT_FALSE(sprite.IsVisibleFrom(*camera));
}

}  // namespace
