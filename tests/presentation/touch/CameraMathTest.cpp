/*
 * Checks the camera's arithmetic on fixed numbers, with no scene behind it: the bounds, the zoom,
 * the pan, the ray against a plane and the pull back into bounds. The ground lies in x and z, with
 * screen up at +x and screen right at -z. The signs expected for corners and pans follow from
 * that.
 */
#include "presentation/touch/CameraMath.h"

#include <gtest/gtest.h>

#include "common/TallgrassTest.h"

namespace {

using namespace Tallgrass;
using namespace Tallgrass::Presentation::Touch::CameraMath;
using Engine::Vector3;

class CameraMathTest : public Testing::TallgrassTest {};

TEST_F(CameraMathTest, BoundsPutTheSmallestXAndLargestZBottomLeft) {
    // Half of each size goes to either side of the centre: x is 10 - 50 and 10 + 50, z is 20 + 30
    // and 20 - 30. The centre's height of 5 is dropped.
    const Bounds bounds = BoundsOf({10, 5, 20}, {100, 1, 60});
    EXPECT_EQ(bounds.bottomLeft, Vector3(-40, 0, 50));
    EXPECT_EQ(bounds.topRight, Vector3(60, 0, -10));
}

TEST_F(CameraMathTest, ControlValuesFollowTheZoomLinearlyWithoutClamping) {
    struct Case {
        float size, swipeSpeed, lerpScaleFactor;
    };
    // Swipe speed is size + 50, and the lerp factor gains 1000 for every 225 of size, starting
    // from 400 at 25.
    for (const Case& c : {Case{25, 75, 400}, Case{250, 300, 1400}, Case{137.5f, 187.5f, 900}, Case{475, 525, 2400},
                          Case{0, 50, 288.888f}}) {
        SCOPED_TRACE(c.size);
        const ControlValues values = ControlValuesFor(c.size);
        EXPECT_NEAR(values.swipeSpeed, c.swipeSpeed, 1e-3);
        EXPECT_NEAR(values.lerpScaleFactor, c.lerpScaleFactor, 1e-2);
    }
}

TEST_F(CameraMathTest, PinchChangesSizeByZoomSpeedPerScaleChangeWithinLimits) {
    struct Case {
        float size, scaleChange, expected;
    };
    // 100 - (1.5 - 1) * 80 gives 60. 30 at scale 2 would reach -50 and stops at 25, and 300
    // returns to 250 even without a pinch.
    for (const Case& c : {Case{100, 1.5f, 60}, Case{100, 1, 100}, Case{100, 0.75f, 120}, Case{30, 2, 25},
                          Case{200, 0.1f, 250}, Case{300, 1, 250}}) {
        SCOPED_TRACE(c.size);
        EXPECT_FLOAT_EQ(PinchedSize(c.size, c.scaleChange, 80), c.expected);
    }
}

TEST_F(CameraMathTest, PanMovesAgainstTheFingerUpAndWithItRight) {
    // Finger up the screen: the rig goes to -x (screen down) so the farm follows the
    // finger; finger right: the rig goes to +z (screen left).
    EXPECT_EQ(PanStep({0, 0.1f, 0}, 100, 2), Vector3(-20, 0, 0));
    EXPECT_EQ(PanStep({0.1f, 0, 0}, 100, 2), Vector3(0, 0, 10));
}

TEST_F(CameraMathTest, PlanePointIsSignedAndAParallelRayGivesItsOrigin) {
    const Engine::Ray down{{3, 10, 4}, {0, -1, 0}};
    EXPECT_EQ(PlanePoint(down, {0, 2, 0}, {0, 1, 0}), Vector3(3, 2, 4));
    const Engine::Ray up{{3, 10, 4}, {0, 1, 0}};
    // The plane lies 8 behind this ray, so the distance along it is -8.
    EXPECT_EQ(PlanePoint(up, {0, 2, 0}, {0, 1, 0}), Vector3(3, 2, 4));
    const Engine::Ray flat{{3, 10, 4}, {1, 0, 0}};
    EXPECT_EQ(PlanePoint(flat, {0, 2, 0}, {0, 1, 0}), Vector3(3, 10, 4));
}

TEST_F(CameraMathTest, CornerCorrectionBringsEachCornerBackOnItsOwnSides) {
    const Bounds bounds = BoundsOf({0, 0, 0}, {100, 1, 100});  // x -50..50, z -50..50
    EXPECT_EQ(CornerCorrection({-60, 0, 55}, bounds, true), Vector3(10, 0, -5));
    // With true, the corner is held against the smallest x and the largest z, so lying beyond the
    // other two sides needs no correction here.
    EXPECT_EQ(CornerCorrection({60, 0, -55}, bounds, true), Vector3(0, 0, 0));
    EXPECT_EQ(CornerCorrection({60, 0, -55}, bounds, false), Vector3(-10, 0, 5));
    EXPECT_EQ(CornerCorrection({-60, 0, 55}, bounds, false), Vector3(0, 0, 0));
}

}  // namespace
