/*
 * Samples the easing functions at their ends, at the halfway point and, for the overshooting one,
 * along the whole way. The end values matter because a tween scales its distance by the eased
 * number and must begin and finish exactly in place.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

#include "common/TallgrassTest.h"

namespace Tallgrass::Tweening {
namespace {

class EaseTest : public Testing::TallgrassTest {};

TEST_F(EaseTest, EveryEasingStartsAtZeroAndEndsAtOne) {
    // Walking the enum by number needs its values to be consecutive, with Unset first and
    // InOutBounce last.
    for (int i = static_cast<int>(Ease::Unset); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        SCOPED_TRACE("ease " + std::to_string(i));
        EXPECT_NEAR(Evaluate(static_cast<Ease>(i), 0.f), 0.f, 1e-5f);
        EXPECT_NEAR(Evaluate(static_cast<Ease>(i), 1.f), 1.f, 1e-5f);
    }
}

TEST_F(EaseTest, TheGamesEasingsHaveTheirShapeHalfway) {
    // The power easings can be checked by hand: InQuart is 0.5⁴ = 0.0625, and OutQuart mirrors it
    // as 1 - 0.0625 = 0.9375.
    struct Case {
        Ease ease;
        float half;
    } const cases[] = {
        {Ease::Unset, 0.5f},          {Ease::Linear, 0.5f},         {Ease::InQuad, 0.25f},
        {Ease::InQuart, 0.0625f},     {Ease::InQuint, 0.03125f},    {Ease::InSine, 0.29289f},
        {Ease::OutQuart, 0.9375f},    {Ease::OutBack, 1.0876975f},  {Ease::InOutCubic, 0.5f},
        {Ease::OutBounce, 0.765625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-4f);
    }
}

TEST_F(EaseTest, OutBackOvershootsOnceBeforeSettling) {
    float peak = 0.f;
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, Evaluate(Ease::OutBack, i / 100.f));
    EXPECT_NEAR(peak, 1.1f, 0.01f);  // the familiar 10% overshoot
}

}  // namespace
}  // namespace Tallgrass::Tweening
