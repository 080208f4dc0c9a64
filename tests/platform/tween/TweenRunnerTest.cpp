/*
 * Drives a tween runner with hand-picked frame times, so each step, loop and completion falls at a
 * known moment. Callbacks record into fixture fields, and the tests compare those records with the
 * expected sequence. A tween is addressed by the id its start returned or by the target address
 * given in its options, and nothing moves until Advance is called. Covered are delays, loops,
 * repeated calls, cancelling from inside callbacks, and decorative tweens held while motion is
 * reduced.
 */
#include "platform/tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/TallgrassTest.h"

namespace Tallgrass::Tweening {
namespace {

// A small value type with the sum, difference and scaling that interpolation needs, showing that
// Value also takes types other than float.
struct Vec {
    float x = 0, y = 0, z = 0;
    Vec operator+(const Vec& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec operator-(const Vec& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec operator*(float f) const { return {x * f, y * f, z * f}; }
};

class TweenRunnerTest : public Testing::TallgrassTest {
protected:
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) runner.Advance(dt);
    }
    TweenRunner runner;
    int owner = 0;  // any address serves as an owner key
    std::vector<float> steps;
    int completions = 0;
};

TEST_F(TweenRunnerTest, AValueTweenWaitsForItsDelayThenStepsToItsEndAndCompletesOnce) {
    runner.Value(10.f, 20.f, TweenOptions().Over(1.f).After(0.5f), [&](const float& v) { steps.push_back(v); },
                 [&] { ++completions; });
    runner.Advance(0.25f);
    EXPECT_TRUE(steps.empty());  // still waiting, the value is untouched
    runner.Advance(0.25f);
    // The previous frame used up the delay exactly and stepped at progress 0, giving 10. This one
    // reaches half of the second, giving 15, and the next three quarters, giving 17.5.
    runner.Advance(0.5f);
    runner.Advance(0.25f);
    EXPECT_EQ(steps, (std::vector<float>{10.f, 15.f, 17.5f}));
    EXPECT_EQ(completions, 0);
    runner.Advance(0.3f);  // overshooting the end lands exactly on it
    EXPECT_FLOAT_EQ(steps.back(), 20.f);
    EXPECT_EQ(completions, 1);
    Frames(3, 1.f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(TweenRunnerTest, AVectorTweenInterpolatesEveryAxisWithItsEasing) {
    Vec last;
    runner.Value(Vec{0, 0, 0}, Vec{1, 2, 4}, TweenOptions().Over(2.f).With(Eased(Ease::InQuad)),
                 [&](const Vec& v) { last = v; });
    // One of two seconds is progress 0.5, which InQuad turns into 0.25; each axis then covers a
    // quarter of its own distance.
    runner.Advance(1.f);
    EXPECT_FLOAT_EQ(last.x, 0.25f);
    EXPECT_FLOAT_EQ(last.y, 0.5f);
    EXPECT_FLOAT_EQ(last.z, 1.f);
}

TEST_F(TweenRunnerTest, DurationsAreSecondsWithoutASixteenBitLimit) {
    // 70 seconds are 70,000 milliseconds, more than the 65,535 an unsigned 16-bit count can hold.
    runner.Start(TweenOptions().Over(70.f), [&](float e) { steps.push_back(e); }, [&] { ++completions; });
    runner.Advance(35.f);
    EXPECT_FLOAT_EQ(steps.back(), 0.5f);
    runner.Advance(35.f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenRunnerTest, RepeatsRestartAndPingPongReturns) {
    struct Case {
        LoopType type;
        int loops;
        // At the turn of a loop Restart already shows the new start, 0, while PingPong shows the
        // far end, 1. Only the last Restart loop shows 1. PingPong ends at 0 after an even number
        // of legs and at 1 after an odd one.
        std::vector<float> expected;  // steps at 0.5 s frames of a 1 s tween
    } const cases[] = {
        {LoopType::Restart, 2, {0.5f, 0.f, 0.5f, 1.f}},
        {LoopType::PingPong, 2, {0.5f, 1.f, 0.5f, 0.f}},
        {LoopType::PingPong, 3, {0.5f, 1.f, 0.5f, 0.f, 0.5f, 1.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        TweenRunner local;
        std::vector<float> seen;
        int done = 0;
        local.Start(TweenOptions().Over(1.f).Looping(c.loops, c.type), [&](float e) { seen.push_back(e); },
                    [&] { ++done; });
        // Ten frames make five seconds, longer than the longest case, so a step or completion
        // after the end would show up in the results.
        for (int i = 0; i < 10; ++i) local.Advance(0.5f);
        EXPECT_EQ(seen, c.expected);
        EXPECT_EQ(done, 1);
    }
}

TEST_F(TweenRunnerTest, AnEndlessPingPongNeverCompletesAndSurvivesALongFrame) {
    const int id = runner.Start(TweenOptions().Over(1.f).Looping(-1, LoopType::PingPong),
                                [&](float e) { steps.push_back(e); }, [&] { ++completions; });
    Frames(1000, 0.5f);
    // The 1000 frames covered 500 legs and this one adds 100,000 more, an even total, so the tween
    // is on a forward leg and a quarter reads 0.25, not 0.75.
    runner.Advance(1e5f + 0.25f);  // an even number of legs plus a quarter
    EXPECT_TRUE(runner.IsRunning(id));
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(steps.back(), 0.25f, 1e-3f);
}

TEST_F(TweenRunnerTest, ADelayedCallFiresEveryIntervalItsRepeatCountOrWithoutEnd) {
    int finite = 0, endless = 0;
    runner.DelayedCall(1.f, 3, [&] { ++finite; });
    const int id = runner.DelayedCall(2.f, -1, [&] { ++endless; });
    Frames(20, 0.5f);  // ten seconds
    EXPECT_EQ(finite, 3);
    // The calls fall at 2, 4, 6, 8 and 10 seconds; the long frame to 14 seconds then adds those at
    // 12 and 14.
    EXPECT_EQ(endless, 5);
    EXPECT_TRUE(runner.IsRunning(id));
    runner.Advance(4.f);  // a long frame fires every call it covers
    EXPECT_EQ(endless, 7);
}

TEST_F(TweenRunnerTest, CancellingByIdOrTargetStopsWithoutCompletion) {
    int other = 0;
    const int byId = runner.Start(TweenOptions().Over(1.f), [&](float e) { steps.push_back(e); }, [&] { ++completions; });
    // An empty step function is accepted, for tweens that matter only for their completion.
    runner.Start(TweenOptions().On(&owner).Over(1.f), {}, [&] { ++completions; });
    runner.DelayedCall(0.5f, 1, [&] { ++completions; }, &owner);
    runner.Start(TweenOptions().On(&other).Over(1.f), {}, [&] { ++other; });
    runner.Advance(0.25f);
    // The delayed call counts towards its target just like a tween; the first tween was started
    // without a target and is not included.
    EXPECT_EQ(runner.CountOn(&owner), 2);
    runner.Cancel(byId);
    runner.CancelAll(&owner);
    EXPECT_FALSE(runner.IsRunning(byId));
    EXPECT_EQ(runner.CountOn(&owner), 0);
    Frames(8, 0.25f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(steps, std::vector<float>{0.25f});  // left where it was
    EXPECT_EQ(other, 1);                          // someone else's tween ran on
    runner.Cancel(byId);                          // a second cancel is harmless
    runner.CancelAll(nullptr);
}

TEST_F(TweenRunnerTest, ATweenMayCancelItselfOrItsTargetFromItsOwnStep) {
    int id = 0;
    // The id is declared first and captured by reference, so the step reads the value assigned
    // here. That works because Start does not step at once: the first step comes with the first
    // Advance.
    id = runner.Start(TweenOptions().On(&owner).Over(1.f),
                      [&](float e) {
                          steps.push_back(e);
                          if (e >= 0.5f) runner.Cancel(id);
                      },
                      [&] { ++completions; });
    runner.Start(TweenOptions().On(&owner).Over(0.5f),
                 [&](float e) {
                     // This is reached at 0.5 seconds, when the tween is already at its end.
                     // Cancelling there must still suppress the completion that would follow the
                     // step.
                     if (e >= 1.f) runner.CancelAll(&owner);  // on its last step
                 },
                 [&] { ++completions; });
    Frames(6, 0.25f);
    EXPECT_EQ(steps, (std::vector<float>{0.25f, 0.5f}));
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(TweenRunnerTest, TweensStartedFromCallbacksMoveFromTheNextFrame) {
    runner.Start(TweenOptions().Over(0.5f), {}, [&] {
        runner.Start(TweenOptions().On(&owner).Over(1.f), [&](float e) { steps.push_back(e); },
                     [&] { ++completions; });
    });
    // The outer tween completes within this frame and starts the inner one, which is counted at
    // once but gets no share of the frame's time.
    runner.Advance(0.5f);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(runner.CountOn(&owner), 1);
    runner.Advance(0.5f);
    runner.Advance(0.5f);
    EXPECT_EQ(steps, (std::vector<float>{0.5f, 1.f}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenRunnerTest, ACurveEasesTheWayAndMayEndWhereItBegan) {
    const Curve shake = Curve::Smooth({{0.f, 0.f}, {0.25f, 1.f}, {0.5f, 0.f}, {0.75f, -1.f}, {1.f, 0.f}});
    float height = 5.f;
    // The lambda holds its own copy of the curve, so the easing does not depend on the local
    // variable. The curve's value scales the distance of 10: 1 gives 15, -1 gives -5, and 0 at the
    // end gives 5 again.
    runner.Value(5.f, 15.f, TweenOptions().Over(4.f).With([shake](float t) { return shake.Evaluate(t); }),
                 [&](const float& v) { height = v; });
    runner.Advance(1.f);
    EXPECT_FLOAT_EQ(height, 15.f);
    runner.Advance(2.f);
    EXPECT_FLOAT_EQ(height, -5.f);
    runner.Advance(1.f);
    EXPECT_FLOAT_EQ(height, 5.f);
}

TEST_F(TweenRunnerTest, IdsAreDistinctAndPositive) {
    const int a = runner.Start(TweenOptions().Over(1.f), {});
    const int b = runner.DelayedCall(1.f, 1, [] {});
    EXPECT_GT(a, 0);
    EXPECT_NE(a, b);
    // Ids are positive, so 0 can stand for no tween, and cancelling it leaves both entries in
    // place.
    runner.Cancel(0);
    EXPECT_EQ(runner.Count(), 2u);
}

TEST_F(TweenRunnerTest, ReducedMotionPutsDecorativeTweensBackAtTheirStartAndHoldsThemUntilItReturns) {
    float pulse = -1, slide = -1;
    int beats = 0;
    runner.Value(0.f, 10.f, TweenOptions().Over(1.f).Looping(-1, LoopType::PingPong).Decorative(),
                 [&](const float& v) { pulse = v; });
    runner.Value(0.f, 10.f, TweenOptions().Over(1.f), [&](const float& v) { slide = v; }, [&] { ++completions; });
    runner.Every(TweenOptions().Over(0.5f).Looping(-1).Decorative(), [&] { ++beats; });
    runner.Advance(0.5f);
    EXPECT_FLOAT_EQ(pulse, 5.f);
    EXPECT_EQ(beats, 1);

    runner.SetReduceMotion(true);
    int pulseSteps = 0;
    // Started while motion is already reduced, this one has a delay that must not run down during
    // the hold.
    runner.Value(3.f, 4.f, TweenOptions().Over(1.f).After(1.f).Decorative(), [&](const float&) { ++pulseSteps; });
    runner.Advance(0.25f);
    EXPECT_FLOAT_EQ(pulse, 0.f);  // back at the start at once
    EXPECT_FLOAT_EQ(slide, 7.5f);  // what the player asked for runs on
    EXPECT_TRUE(runner.AnyMoving());
    // A value the tween cannot produce, so that any further step would be noticed.
    pulse = -1;
    Frames(40, 0.25f);
    EXPECT_FLOAT_EQ(pulse, -1.f);  // held, not stepped again and again
    EXPECT_EQ(beats, 1);
    EXPECT_EQ(pulseSteps, 0);  // one still waiting for its delay is not moved
    EXPECT_FLOAT_EQ(slide, 10.f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(runner.AnyMoving());  // a window may rest while only held tweens are left
    // The pulse, the beat and the delayed tween remain; the slide has completed and is gone.
    EXPECT_EQ(runner.Count(), 3u);

    runner.SetReduceMotion(false);
    runner.Advance(0.25f);
    EXPECT_FLOAT_EQ(pulse, 2.5f);  // on again from the start
    // The beat also starts its interval afresh: 0.25 seconds are too few, and the next quarter
    // completes the half second.
    EXPECT_EQ(beats, 1);
    runner.Advance(0.25f);
    EXPECT_EQ(beats, 2);
    EXPECT_EQ(pulseSteps, 0);  // its delay is waited again
    // This brings the time since motion returned to one second, the whole delay, so the first step
    // arrives.
    runner.Advance(0.5f);
    EXPECT_EQ(pulseSteps, 1);
}

}  // namespace
}  // namespace Tallgrass::Tweening
