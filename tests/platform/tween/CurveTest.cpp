/*
 * Checks keyframe curves by sampling them: smooth ones built from time and value pairs, and one
 * whose tangents are given outright. Together the tests fix what a curve returns on its keys,
 * between them, beyond them and with no keys at all.
 */
#include "platform/tween/Curve.h"

#include <gtest/gtest.h>

#include "common/TallgrassTest.h"

namespace Tallgrass::Tweening {
namespace {

class CurveTest : public Testing::TallgrassTest {};

TEST_F(CurveTest, ASmoothCurvePassesThroughItsKeysAndStaysBetweenThem) {
    const Curve shake = Curve::Smooth({{0.f, 0.f}, {0.25f, 1.f}, {0.5f, 0.f}, {0.75f, -1.f}, {1.f, 0.f}});
    const float keys[][2] = {{0.f, 0.f}, {0.25f, 1.f}, {0.5f, 0.f}, {0.75f, -1.f}, {1.f, 0.f}};
    for (const auto& k : keys) EXPECT_FLOAT_EQ(shake.Evaluate(k[0]), k[1]) << k[0];
    for (int i = 0; i <= 100; ++i) {
        const float v = shake.Evaluate(i / 100.f);
        // The small allowance is for rounding; a spline that swung past its peak key would exceed
        // it.
        EXPECT_LE(v, 1.f + 1e-5f);
        EXPECT_GE(v, -1.f - 1e-5f);
    }
    EXPECT_GT(shake.Evaluate(0.1f), 0.f);
    EXPECT_LT(shake.Evaluate(0.6f), 0.f);
    // Symmetric keys make a symmetric wave.
    EXPECT_NEAR(shake.Evaluate(0.4f), -shake.Evaluate(0.9f), 1e-5f);
}

TEST_F(CurveTest, OutsideItsKeysACurveHoldsTheEndValues) {
    const Curve ramp = Curve::Smooth({{0.f, 2.f}, {1.f, 5.f}});
    EXPECT_FLOAT_EQ(ramp.Evaluate(-1.f), 2.f);
    EXPECT_FLOAT_EQ(ramp.Evaluate(3.f), 5.f);
    EXPECT_NEAR(ramp.Evaluate(0.5f), 3.5f, 1e-5f);  // two keys make a straight line
    EXPECT_FLOAT_EQ(Curve().Evaluate(0.3f), 0.f);
}

TEST_F(CurveTest, ExplicitTangentsShapeTheSegment) {
    const Curve flatEnds({Keyframe{0.f, 0.f, 0.f, 0.f}, Keyframe{1.f, 1.f, 0.f, 0.f}});
    // With flat ends the segment is 3t² - 2t³, so t = 0.25 gives 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(flatEnds.Evaluate(0.25f), 0.15625f, 1e-5f);  // smoothstep
}

}  // namespace
}  // namespace Tallgrass::Tweening
