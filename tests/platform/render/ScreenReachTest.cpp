// A frame skips the renderers whose quick reach cannot touch the screen, so the reach
// must hold everything a renderer draws: turned, scaled, lifted, off its pivot.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "common/TallgrassTest.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"

namespace {

using namespace Tallgrass::Engine;

class ScreenReachTest : public Tallgrass::Testing::TallgrassTest {
protected:
    // The camera looks straight down from a point off the origin, so an object's screen position
    // is not by chance the middle of the screen.
    void SetUp() override {
        TallgrassTest::SetUp();
        SceneObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.GetTransform().localPosition = {3, 100, -2};
        cameraObject.GetTransform().localRotation = Quaternion::Euler(90, 90, 0);
        camera = &cameraObject.AddComponent<Camera>();
        // 80 units fill the 1920 pixels of height, so one unit is 24 pixels.
        camera->orthographicSize = 40;
    }
    // Every corner of the renderer's screen bounds lies within its reach.
    void ExpectWithinReach(const Renderer& renderer) {
        const auto bounds = renderer.ScreenBounds(*camera);
        // A renderer without bounds fails here and leaves only this helper; the test goes on with
        // the next renderer.
        ASSERT_TRUE(bounds.has_value());
        const Vector3 position = renderer.GetTransform().Position();
        const Vector3 p = camera->WorldToScreenPoint(position);
        // The reach is a radius in screen pixels about the point where the object's position is
        // drawn.
        const float reach = renderer.ScreenReach(*camera, position);
        // A turned sprite is drawn turned about the middle of its bounds.
        const float half = std::hypot(bounds->width, bounds->height) / 2;
        const Vector2 centre = bounds->Center();
        // No corner is farther from that point than the distance to the middle of the bounds plus
        // half their diagonal. With the middle 30 pixels away and half a diagonal of 50, the reach
        // must be at least 80, whichever way the picture is turned.
        EXPECT_LE(std::hypot(centre.x - p.x, centre.y - p.y) + half, reach);
    }
    Scene scene;
    // Points at a component of the scene's camera object, set in SetUp and used only while the
    // scene lives.
    Camera* camera = nullptr;
};

TEST_F(ScreenReachTest, EverythingARendererDrawsLiesWithinItsReach) {
    // A pivot is a fraction of the picture, so {-0.5, 1.8} lies outside it and pushes the whole
    // picture away from the object's position. The uneven scales under a turned parent check that
    // the reach does not rely on one scale for all axes.
    const struct {
        const char* name;
        Vector3 parentScale, scale, at;
        float parentTurn, turn;
        Vector2 pivot;
    } cases[] = {
        {"plain", {1, 1, 1}, {1, 1, 1}, {5, 0, 4}, 0, 0, {0.5f, 0.5f}},
        {"on its feet, lifted", {1, 1, 1}, {1, 1, 1}, {-6, 7, 1}, 0, 0, {0.5f, 0.06f}},
        {"scaled unevenly under a turned parent", {3, 1, 0.5f}, {0.5f, 4, 2}, {2, 0, -3}, 30, 60, {0.5f, 0.1f}},
        {"off its pivot", {1, 1, 1}, {2, 2, 2}, {0, 0, 0}, 0, 0, {-0.5f, 1.8f}},
        {"mirrored", {1, 1, 1}, {-1, 1, 1}, {4, 0, 0}, 0, 180, {0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own parent in the same scene; earlier ones stay but do not matter, as
        // each renderer is measured by itself.
        SceneObject& parent = scene.CreateObject(std::string("Parent ") + c.name);
        parent.GetTransform().localScale = c.parentScale;
        parent.GetTransform().localRotation = Quaternion::Euler(0, c.parentTurn, 0);
        parent.GetTransform().localPosition = {1, 0, 2};
        SceneObject& object = parent.CreateChild("Object");
        object.GetTransform().localPosition = c.at;
        object.GetTransform().localScale = c.scale;
        // The tilt of 25 degrees applies to every case, so even the plain one is not square to the
        // axes.
        object.GetTransform().localRotation = Quaternion::Euler(0, c.turn, 25);

        // Shape, sprite and text sit on one object and share its transform, each checked as soon
        // as it is set up.
        auto& shape = object.AddComponent<ShapeRenderer>();
        shape.size = {6, 11};
        ExpectWithinReach(shape);
        auto& sprite = object.AddComponent<SpriteRenderer>();
        auto picture = std::make_shared<Sprite>();
        // The picture is 2.5 times as wide as it is tall, so a reach taken from the shorter side
        // alone would be too small.
        picture->width = 200;
        picture->height = 80;
        sprite.sprite = picture;
        sprite.size = 5;
        sprite.pivot = c.pivot;
        ExpectWithinReach(sprite);
        auto& text = object.AddComponent<TextRenderer>();
        text.text = "+1.25K";
        text.style.fontSize = 3;
        ExpectWithinReach(text);
    }
}

}  // namespace
