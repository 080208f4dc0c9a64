/*
 * Checks the geometry that drawing and input rest on: world placement through parent chains,
 * rotation conversions, and an orthographic camera's mapping between world, viewport and screen.
 * Most results are compared within a thousandth, but the plain-chain test demands exact equality
 * between the direct path and the matrix path. Expected values are worked out by hand from the
 * positions, turns and scales each test sets.
 */
#include <cmath>

#include "common/TallgrassTest.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"

namespace {

using namespace Tallgrass::Engine;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class TransformCameraTest : public Tallgrass::Testing::TallgrassTest {
protected:
    Scene scene;
};

TEST_F(TransformCameraTest, WorldPlacementFollowsParentsAndSurvivesReparenting) {
    SceneObject& rig = scene.CreateObject("Rig");
    rig.GetTransform().localPosition = {10, 0, 0};
    rig.GetTransform().localRotation = Quaternion::Euler(0, 90, 0);
    rig.GetTransform().localScale = {2, 2, 2};
    SceneObject& child = rig.CreateChild("Child");
    // The parent's scale applies first, then its turn, then its position: (0, 0, 1) becomes (0, 0,
    // 2), then (2, 0, 0), then (12, 0, 0).
    child.GetTransform().localPosition = {0, 0, 1};
    // Turning 90 degrees about y takes +z to +x.
    ExpectNear(child.GetTransform().Position(), {12, 0, 0});
    ExpectNear(child.GetTransform().InverseTransformPoint({12, 0, 0}), {0, 0, 0});
    // Passing true keeps the world placement, so without a parent the child's local values must
    // take over what the rig supplied: position (12, 0, 0) and scale 2.
    child.SetParent(nullptr, true);
    ExpectNear(child.GetTransform().Position(), {12, 0, 0});
    ExpectNear(child.GetTransform().localScale, {2, 2, 2});
    // Self moves along the child's own axes, and its +z still points to world +x. The step is not
    // multiplied by the scale of 2, so x goes from 12 to 13.
    child.GetTransform().Translate({0, 0, 1}, Space::Self);
    ExpectNear(child.GetTransform().Position(), {13, 0, 0});
}

TEST_F(TransformCameraTest, PlainChainsGiveTheMatricesNumbersExactly) {
    // Sums up a chain that neither turns nor scales must be the matrices' very numbers,
    // or a pixel could round the other way: the farm's grounds are drawn from them.
    const Vector3 places[] = {{0.1f, 0, 0.7f}, {46.2f, 0, -31.0f}, {1e-3f, 3.3f, 1e4f}, {-0.3f, -0.0f, 17.25f}};
    for (const bool turnedRoot : {false, true}) {
        SCOPED_TRACE(turnedRoot ? "under a turned root" : "plain");
        SceneObject& root = scene.CreateObject("Root");
        root.GetTransform().localPosition = places[1];
        if (turnedRoot) root.GetTransform().localRotation = Quaternion::Euler(0, 37, 0);
        Transform* t = &root.GetTransform();
        for (const Vector3& place : places) {
            // Each child hangs under the previous one, so the chain grows to four links below the
            // root and rounding has more sums to build up in.
            t = &t->Object().CreateChild("Child").GetTransform();
            t->localPosition = place;
            EXPECT_EQ(t->Position(), t->LocalToWorld().Translation());
            EXPECT_EQ(t->TransformPoint({0.35f, 0, -2.5f}), t->LocalToWorld().MultiplyPoint({0.35f, 0, -2.5f}));
            const Vector3 world{12.5f, 0.25f, -7.75f};
            const Vector3 expected = t->Parent()->InverseTransformPoint(world);
            t->SetPosition(world);
            EXPECT_EQ(t->localPosition, expected);
            // SetPosition has overwritten the local position; restoring it keeps the deeper links
            // standing on the listed place.
            t->localPosition = place;
        }
        // A plain transform takes its parent's turn unchanged.
        EXPECT_EQ(t->Rotation(), root.GetTransform().localRotation);
    }
}

TEST_F(TransformCameraTest, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{90, 90, 0}, {30, 45, 60}, {0, 0, 270}, {10, 200, 5}};
    for (const Vector3& angles : cases) {
        SCOPED_TRACE(testing::Message() << angles.x << " " << angles.y << " " << angles.z);
        const Quaternion q = Quaternion::Euler(angles);
        // The angles themselves may differ after the round trip, because several triples can
        // describe one rotation, as with a 90 degree pitch. Turning a test vector compares the
        // rotations instead.
        const Quaternion back = Quaternion::Euler(q.EulerAngles());
        ExpectNear(back * Vector3{1, 2, 3}, q * Vector3{1, 2, 3});
    }
}

TEST_F(TransformCameraTest, TheTopDownCameraShowsWorldXUpAndMinusZRight) {
    SceneObject& object = scene.CreateObject("Main Camera");
    object.GetTransform().localPosition = {5, 100, 7};
    object.GetTransform().localRotation = Quaternion::Euler(90, 90, 0);
    Camera& camera = object.AddComponent<Camera>();
    camera.orthographicSize = 50;
    // The centre of the screen is straight below the camera.
    const Ray centre = camera.ScreenPointToRay({540, 960});
    ExpectNear(centre.direction, {0, -1, 0});
    // Rays start on the near clip plane, which lies below the camera here because it looks down.
    ExpectNear(centre.origin, {5, 100 - camera.nearClipPlane, 7});
    // The top edge is orthographicSize up (world +x); the right edge aspect times that along -z.
    ExpectNear(camera.ViewportToWorldPoint({0.5f, 1}), {55, 100, 7});
    // Half the view's width is 50 * 1080 / 1920 = 28.125, which puts the right edge at z = 7 -
    // 28.125 = -21.125.
    ExpectNear(camera.ViewportToWorldPoint({1, 0.5f}), {5, 100, 7 - 50 * 1080.0f / 1920.0f});
    // The point lies 50 units along +x from the camera, which is the top edge, and 100 below it,
    // which comes back as the depth in z.
    const Vector3 screen = camera.WorldToScreenPoint({55, 0, 7});
    EXPECT_NEAR(screen.x, 540, 1e-2f);
    EXPECT_NEAR(screen.y, 1920, 1e-2f);
    EXPECT_NEAR(screen.z, 100, 1e-3f);
    EXPECT_NEAR(camera.ScreenToViewportPoint({270, 480}).x, 0.25f, 1e-6f);
    // The view is twice orthographicSize tall, so 1920 pixels over 100 units give 19.2.
    EXPECT_NEAR(camera.PixelsPerUnit(), 19.2f, 1e-4f);
}

}  // namespace
