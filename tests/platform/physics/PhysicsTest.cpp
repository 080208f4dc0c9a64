/*
 * Casts rays at box colliders placed in a small scene and projects one box onto the screen. The
 * fixture builds named boxes and turns a hit into its object's name, so most checks compare a ray
 * with the name it should meet. The cases cover distance, layer mask, activity, inherited
 * transforms and the camera's view.
 */
#include "platform/physics/Physics.h"

#include "common/TallgrassTest.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"

namespace {

using namespace Tallgrass;
using namespace Tallgrass::Engine;

class PhysicsTest : public Testing::TallgrassTest {
protected:
    BoxCollider& Box(const std::string& name, Vector3 position, Vector3 size, int layer = Layers::Default) {
        SceneObject& object = scene.CreateObject(name);
        object.layer = layer;
        object.GetTransform().localPosition = position;
        return object.AddComponent<BoxCollider>(Vector3{}, size);
    }
    // Gives the name of the object hit, or an empty string for a miss, so boxes need names that
    // are not empty to tell the two apart.
    std::string HitName(const Ray& ray, float maxDistance = 1000, int mask = Layers::DefaultRaycastLayers) {
        auto hit = Physics::Raycast(scene, ray, maxDistance, mask);
        return hit ? hit->Object().Name() : "";
    }

    Scene scene;
    // Starting at y = 100 and pointing straight down, it makes the hit distance 100 minus the
    // height of the box's top.
    const Ray down{{0, 100, 0}, {0, -1, 0}};
};

TEST_F(PhysicsTest, NearestColliderOnTheMaskWithinReachIsHit) {
    Box("Ground", {0, 0, 0}, {50, 1, 50});
    Box("Pen", {0, 5, 0}, {4, 2, 4});
    Box("Bounds", {0, 20, 0}, {400, 1, 400}, Layers::CameraBound);

    auto hit = Physics::Raycast(scene, down, 1000);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Object().Name(), "Pen");  // the bounds box is for the camera alone
    // The pen's top is at 5 + 2 / 2 = 6, so the ray travels 100 - 6 = 94; the next check's reach
    // of 90 stops short of it.
    EXPECT_FLOAT_EQ(hit->distance, 94);
    EXPECT_EQ(hit->point, Vector3(0, 6, 0));

    EXPECT_EQ(HitName(down, 1000, Layers::MaskOf(Layers::CameraBound)), "Bounds");
    EXPECT_EQ(HitName(down, 90), "");
    // At x = 10 the ray is past the pen's half width of 2 but within the ground's 25; at 30 it is
    // past both.
    EXPECT_EQ(HitName({{10, 100, 10}, {0, -1, 0}}), "Ground");
    EXPECT_EQ(HitName({{30, 100, 30}, {0, -1, 0}}), "");
}

TEST_F(PhysicsTest, InactiveObjectsDisabledCollidersAndRaysFromInsideMiss) {
    BoxCollider& pen = Box("Pen", {0, 5, 0}, {4, 2, 4});
    pen.Object().SetActive(false);
    EXPECT_EQ(HitName(down), "");
    pen.Object().SetActive(true);
    pen.SetEnabled(false);
    EXPECT_EQ(HitName(down), "");
    pen.SetEnabled(true);
    EXPECT_EQ(HitName(down), "Pen");
    // The ray starts at the pen's centre, and leaving a box through its far side does not count as
    // a hit.
    EXPECT_EQ(HitName({{0, 5, 0}, {0, -1, 0}}), "");
}

TEST_F(PhysicsTest, BoxFollowsItsObjectsTurnScaleAndParent) {
    SceneObject& parent = scene.CreateObject("Farm");
    parent.GetTransform().localPosition = {100, 0, 0};
    SceneObject& pen = parent.CreateChild("Pen");
    pen.GetTransform().localRotation = Quaternion::Euler(0, 90, 0);
    pen.GetTransform().localScale = {2, 1, 1};
    // Local x, scaled by 2, turns onto world -z: local x -3..7 becomes world z -14..6,
    // local z -1..1 world x 99..101.
    pen.AddComponent<BoxCollider>(Vector3{2, 0, 0}, Vector3{10, 2, 2});
    EXPECT_EQ(HitName({{100, 50, -13.5f}, {0, -1, 0}}), "Pen");
    EXPECT_EQ(HitName({{100, 50, 5.5f}, {0, -1, 0}}), "Pen");
    EXPECT_EQ(HitName({{100, 50, 6.5f}, {0, -1, 0}}), "");
    EXPECT_EQ(HitName({{101.5f, 50, 0}, {0, -1, 0}}), "");
}

TEST_F(PhysicsTest, ScreenBoundsOfABoxSeenFromTheTopDownCamera) {
    SceneObject& eye = scene.CreateObject("Camera");
    eye.GetTransform().localPosition = {0, 100, 0};
    eye.GetTransform().localRotation = Quaternion::Euler(90, 90, 0);
    Camera& camera = eye.AddComponent<Camera>();
    // The size is half the visible height, so 100 units fill 1920 pixels.
    camera.orthographicSize = 50;  // 19.2 screen pixels per unit
    BoxCollider& pen = Box("Pen", {10, 0, 5}, {4, 2, 4});
    auto rect = pen.ScreenBounds(camera);
    ASSERT_TRUE(rect);
    // World +x is screen up, world -z screen right.
    EXPECT_NEAR(rect->Center().x, 540 - 5 * 19.2f, 1e-3);
    // The box's x of 10 puts it at 960 + 192 = 1152, and its z of 5 at 540 - 96 = 444 across.
    EXPECT_NEAR(rect->Center().y, 960 + 10 * 19.2f, 1e-3);
    EXPECT_NEAR(rect->width, 4 * 19.2f, 1e-3);
    EXPECT_NEAR(rect->height, 4 * 19.2f, 1e-3);
    // 500 units up the screen is 9600 pixels above the middle, far outside it, and then there is
    // no rectangle at all.
    pen.GetTransform().localPosition = {500, 0, 0};
    EXPECT_FALSE(pen.ScreenBounds(camera));
}

}  // namespace
