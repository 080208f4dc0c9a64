// The routes' geometry: lengths along rounded corners, points and headings by
// distance, and distances that wrap round.
#include "platform/math/BezierPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace Tallgrass::Engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 0.02f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(BezierPathTest, ARoundedCornerIsAQuarterCircleBetweenItsTwoLegs) {
    // 30 up, then 30 across, the corner cut 10 before and after the waypoint.
    const BezierPath path = BezierPath::Rounded({{0, 0, 0}, {30, 0, 0}, {30, 0, 30}}, 10);
    const float arc = 10 * std::numbers::pi_v<float> / 2;
    EXPECT_NEAR(path.Length(), 20 + arc + 20, 0.02f);
    ExpectNear(path.PointAtDistance(20), {20, 0, 0});
    ExpectNear(path.PointAtDistance(20 + arc), {30, 0, 10});
    // Half way round, on the circle about (20, 0, 10).
    const float half = 10 / std::sqrt(2.0f);
    ExpectNear(path.PointAtDistance(20 + arc / 2), {20 + half, 0, 10 - half}, 0.05f);
    ExpectNear(path.DirectionAtDistance(5), {1, 0, 0});
    ExpectNear(path.DirectionAtDistance(20 + arc / 2), Vector3{1, 0, 1}.Normalized(), 0.01f);
    ExpectNear(path.DirectionAtDistance(path.Length() - 1), {0, 0, 1});
}

TEST(BezierPathTest, DistancesPastTheEndWrapToTheStartAndNegativeOnesCountBack) {
    const BezierPath path = BezierPath::Rounded({{0, 0, 0}, {40, 0, 0}}, 5);
    ASSERT_FLOAT_EQ(path.Length(), 40);
    struct Case {
        float distance;
        float x;
    };
    for (const Case c : {Case{0, 0}, Case{10, 10}, Case{40, 0}, Case{52, 12}, Case{-4, 36}, Case{-84, 36}}) {
        SCOPED_TRACE(c.distance);
        ExpectNear(path.PointAtDistance(c.distance), {c.x, 0, 0});
    }
}

TEST(BezierPathTest, ALegShorterThanTwoCutsRoundsItsCornersWithLess) {
    // A 6 long middle leg: each of its corners may take 3, not 10.
    const BezierPath path = BezierPath::Rounded({{0, 0, 0}, {20, 0, 0}, {20, 0, 6}, {40, 0, 6}}, 10);
    float previous = -1;
    for (float d = 0; d <= path.Length(); d += 0.5f) {
        const Vector3 p = path.PointAtDistance(d);
        EXPECT_GE(p.x, previous - 1e-3f);  // never doubles back
        previous = p.x;
    }
    ExpectNear(path.PointAtDistance(path.Length() - 1e-3f), {40, 0, 6});
    EXPECT_LT(path.Length(), 20 + 6 + 20);
}

}  // namespace
}  // namespace Tallgrass::Engine
