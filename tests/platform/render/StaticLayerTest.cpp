// Static renderers are drawn into a layer once; a frame copies the layer and draws what
// moves over it. A static call that something moving lies under must stay at its place
// in the frame, or the moving thing would show through it: an animal walks behind a
// tree and in front of it, and every frame must equal the same calls drawn in line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/EngineTest.h"
#include "common/InLineDrawing.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Camera.h"

namespace {

using namespace Tallgrass::Engine;
using Tallgrass::Testing::SameAsDrawnInLine;
using Tallgrass::Testing::WindowPixels;

class StaticLayerTest : public Tallgrass::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject& cameraObject = GetScene().CreateObject("Main Camera");
        cameraObject.tag = "MainCamera";
        cameraObject.GetTransform().localPosition = {0, 100, 0};
        cameraObject.GetTransform().localRotation = Quaternion::Euler(90, 90, 0);
        cameraObject.AddComponent<Camera>().orthographicSize = 30;

        auto& ground = GetScene().CreateObject("Ground").AddComponent<ShapeRenderer>();
        ground.size = {40, 24};
        ground.sortingOrder = -3;
        ground.isStatic = true;
        tree = &Standing("Tree", "🌳", Color::Rgb(40, 120, 40).WithAlpha(0.7f), {0, 0, 0}, 12);
        tree->isStatic = true;
        animal = &Standing("Animal", "🐑", Color::Rgb(200, 60, 60).WithAlpha(0.8f), {14, 0, 0}, 8);
    }
    SpriteRenderer& Standing(const std::string& name, const std::string& emoji, const Color& background, Vector3 at,
                             float size) {
        auto picture = std::make_shared<Sprite>();
        picture->emoji = emoji;
        picture->background = background;
        picture->shape = SpriteShape::Circle;
        SceneObject& object = GetScene().CreateObject(name);
        object.GetTransform().localPosition = at;
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.sprite = picture;
        sprite.size = size;
        sprite.pivot = {0.5f, 0.1f};
        return sprite;
    }
    SpriteRenderer* tree = nullptr;
    SpriteRenderer* animal = nullptr;
};

TEST_F(StaticLayerTest, AnAnimalWalkingBehindAndInFrontOfATreeLooksAsDrawnInLine) {
    app->Render();
    app->Render();
    ASSERT_GE(app->GetGraphics().StaticLayerCallCount(), 2u);
    // From above the tree (drawn before it, so behind it) to below it (in front).
    for (int step = 0; step <= 28; ++step) {
        animal->GetTransform().localPosition.x = 14 - static_cast<float>(step);
        app->Render();
        if (step % 3 == 0) {
            EXPECT_TRUE(SameAsDrawnInLine(*app)) << "step " << step;
        }
    }
}

TEST_F(StaticLayerTest, AStaticRendererThatChangesIsRedrawnInItsLayer) {
    app->Render();
    app->Render();
    const std::vector<unsigned char> before = WindowPixels(*app);
    tree->color = Color{1, 1, 1, 0.4f};
    tree->GetTransform().localPosition.z = 3;
    app->Render();
    EXPECT_FALSE(WindowPixels(*app) == before);
    EXPECT_TRUE(SameAsDrawnInLine(*app)) << "moved and faded";
    tree->Object().SetActive(false);
    app->Render();
    EXPECT_TRUE(SameAsDrawnInLine(*app)) << "hidden";
}

}  // namespace
