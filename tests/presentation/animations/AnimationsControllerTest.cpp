/*
 * Runs AnimationsController on real scene objects and moves time by hand, so start values, mid-way
 * values, end states and listener calls can be compared with exact numbers. The fixture registers
 * its own TweenRunner before a test body runs; an animation call then sets up the work, and
 * nothing moves until the test advances that runner. RecordingListener components turn the
 * callbacks into text lines, whose order and count show when a listener was told and what state
 * the target had by then. Later tests switch on reduced motion in the runner and expect the same
 * ends without the movement.
 */
#include "presentation/animations/AnimationsController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/TallgrassTest.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "presentation/animations/IAnimationOnComplete.h"
#include "presentation/animations/IAnimationOnStart.h"
#include "presentation/animations/OpenerAnimationListener.h"

namespace {

using Tallgrass::Presentation::Animations::AnimationsController;
using Tallgrass::Presentation::Animations::OpenerAnimationListener;

using Tallgrass::Engine::Canvas;
using Tallgrass::Engine::CanvasGroup;
using Tallgrass::Engine::Quaternion;
using Tallgrass::Engine::RectTransform;
using Tallgrass::Engine::Scene;
using Tallgrass::Engine::SceneObject;
using Tallgrass::Engine::Transform;
using Tallgrass::Engine::Vector2;
using Tallgrass::Engine::Vector3;
using Tallgrass::Models::Animations::AnimationCancelType;
using Tallgrass::Models::Animations::AnimationType;
using Tallgrass::Models::Animations::IAnimationOnComplete;
using Tallgrass::Models::Animations::IAnimationOnStart;
using Tallgrass::Tweening::Ease;
using Tallgrass::Tweening::TweenRunner;

// The short names go into the recorded lines, so SlideTransform reads "Slide" in the expected
// texts. With no default case a compiler can warn about a new enumerator; until it is added it
// would be logged as "?".
std::string Name(AnimationType type) {
    switch (type) {
        case AnimationType::Popup: return "Popup";
        case AnimationType::FadeIn: return "FadeIn";
        case AnimationType::Fadeout: return "Fadeout";
        case AnimationType::SlideTransform: return "Slide";
    }
    return "?";
}

// Records what it hears, with the sender's object name and what the target looked like
// at that moment.
class RecordingListener : public Tallgrass::Engine::Component, public IAnimationOnStart, public IAnimationOnComplete {
public:
    void OnAnimationStart(Transform& sender, AnimationType type) override {
        calls.push_back("start " + Name(type) + " " + sender.Object().Name());
    }
    // State is read at the moment of the call, so the line shows whether the target was hidden and
    // its alpha restored before the listener heard. Alpha is cut to three characters, not rounded:
    // 0.97 becomes "0.9" and 0.04 becomes "0.0". A sender without a CanvasGroup gets no alpha
    // part.
    void OnAnimationComplete(Transform& sender, AnimationType type) override {
        const auto* group = sender.Object().GetComponent<CanvasGroup>();
        calls.push_back("complete " + Name(type) + " " + sender.Object().Name() +
                        (sender.Object().ActiveSelf() ? " active" : " inactive") +
                        (group ? " alpha " + std::to_string(group->alpha).substr(0, 3) : ""));
    }
    std::vector<std::string> calls;
};

class AnimationsControllerTest : public Tallgrass::Testing::TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        // Registered by address: the fixture keeps ownership, and the tests advance this very
        // instance.
        Tallgrass::Servarium::Register<TweenRunner>(&runner);
    }

    // Several tests create more than one object with the same name inside a loop, so they work
    // through the returned reference and not by looking the name up.
    SceneObject& Panel(const std::string& name, bool withListener = true) {
        SceneObject& panel = scene.CreateObject(name);
        panel.AddComponent<RectTransform>();
        panel.AddComponent<CanvasGroup>();
        if (withListener) panel.AddComponent<RecordingListener>();
        return panel;
    }
    static CanvasGroup& Group(SceneObject& o) { return *o.GetComponent<CanvasGroup>(); }
    // Only for objects that were made with a listener, since the result of GetComponent is
    // dereferenced unchecked.
    static std::vector<std::string>& Calls(SceneObject& o) { return o.GetComponent<RecordingListener>()->calls; }

    // Steps of 1/16 s add up exactly, so ends are reached on the frame they are due.
    void Frames(float seconds, float dt = 0.0625f) {
        // The frame count is rounded to the nearest whole number, so the time that passes can
        // differ a little from the time asked for: 0.45 s is 7.2 steps, which gives 7 frames or
        // 0.4375 s, while 0.6 s is 9.6 steps, which gives 10 frames or 0.625 s. Check this when
        // choosing times close to a delay or an end.
        for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) runner.Advance(dt);
    }

    // Members are destroyed in reverse order, so the scene goes first while the runner still
    // exists.
    TweenRunner runner;
    Scene scene;
};

TEST_F(AnimationsControllerTest, APopupActivatesOvershootsWithEaseOutBackAndEndsAtFullSize) {
    SceneObject& panel = Panel("Panel");
    // A z scale of 2 differs from both the start value 0 and the end value 1 of the pop-up, so any
    // write to z would show. The low alpha, the blocked raycasts and the inactive state are
    // leftovers that the call has to undo at once.
    panel.GetTransform().localScale = {0.3f, 0.3f, 2.f};
    Group(panel).alpha = 0.2f;
    Group(panel).blocksRaycasts = false;
    panel.SetActive(false);

    AnimationsController::Popup(panel, AnimationCancelType::CancelIfPlaying, 0.5f, 0.f);
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(panel.GetTransform().localScale, (Vector3{0, 0, 2}));
    EXPECT_FLOAT_EQ(Group(panel).alpha, 1.f);
    EXPECT_TRUE(Group(panel).blocksRaycasts);
    EXPECT_EQ(Calls(panel), std::vector<std::string>{"start Popup Panel"});

    // The overshoot lies between start and end, so it has to be sampled frame by frame; the last
    // of the 8 frames (8 x 0.0625 = 0.5 s) lands exactly on 1.
    float peak = 0;
    for (int i = 0; i < 8; ++i) {
        runner.Advance(0.0625f);
        peak = std::max(peak, panel.GetTransform().localScale.x);
        EXPECT_FLOAT_EQ(panel.GetTransform().localScale.z, 2.f);
    }
    EXPECT_GT(peak, 1.05f);
    EXPECT_EQ(panel.GetTransform().localScale, (Vector3{1, 1, 2}));
    EXPECT_EQ(Calls(panel).back(), "complete Popup Panel active alpha 1.0");
    // A further second shows that completion is reported once and not again on later frames.
    Frames(1.f);
    EXPECT_EQ(Calls(panel).size(), 2u);
}

TEST_F(AnimationsControllerTest, ThePopupOfAComponentEnablesItAndWaitsForItsDelay) {
    SceneObject& panel = Panel("Panel");
    auto& canvas = panel.AddComponent<Canvas>();
    canvas.SetEnabled(false);
    AnimationsController::Popup(canvas, AnimationCancelType::CancelIfPlaying, 0.5f, 0.5f);
    EXPECT_TRUE(canvas.Enabled());
    // Seven frames make 0.4375 s, still inside the 0.5 s delay, so the scale must already be zero
    // while it waits. Ten more bring the total to 1.0625 s, past delay plus duration.
    Frames(0.45f);
    EXPECT_EQ(panel.GetTransform().localScale, (Vector3{0, 0, 1}));
    Frames(0.6f);
    EXPECT_EQ(panel.GetTransform().localScale, (Vector3{1, 1, 1}));
}

TEST_F(AnimationsControllerTest, AFadeOutDeactivatesAtItsEndAndRestoresFullAlpha) {
    SceneObject& panel = Panel("Panel");
    // The duration comes first and the delay second: 0.3 s of fading after 0.2 s of waiting.
    AnimationsController::FadeOut(panel, AnimationCancelType::CancelIfPlaying, 0.3f, 0.2f);
    EXPECT_EQ(Calls(panel), std::vector<std::string>{"start Fadeout Panel"});  // before the delay
    Frames(0.2f);
    EXPECT_FLOAT_EQ(Group(panel).alpha, 1.f);
    // Two more frames make 0.3125 s in all, about 0.11 s into the fade. Ease-out quart leaves (1 -
    // 0.375)^4, roughly 0.15, of the alpha there, where a linear fade would still show more than
    // 0.6.
    Frames(0.1f);
    EXPECT_GT(Group(panel).alpha, 0.f);
    EXPECT_LT(Group(panel).alpha, 0.5f);  // ease-out quart drops fast
    Frames(0.25f);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FLOAT_EQ(Group(panel).alpha, 1.f);
    // The listener hears of it after the object is gone and the alpha is back.
    EXPECT_EQ(Calls(panel).back(), "complete Fadeout Panel inactive alpha 1.0");
}

TEST_F(AnimationsControllerTest, TheFadeOutOfAComponentDisablesItAndTellsTheListenerObject) {
    SceneObject& panel = Panel("Panel", false);
    SceneObject& controller = Panel("Controller");
    auto& canvas = panel.AddComponent<Canvas>();
    // The canvas is what gets switched off, so its object stays active and the completion line
    // says so. The panel has no listener of its own; the last argument names the object that is
    // told, while the sender is still the panel.
    AnimationsController::FadeOut(canvas, AnimationCancelType::CancelIfPlaying, 0.3f, 0.f, &controller);
    Frames(0.35f);
    EXPECT_FALSE(canvas.Enabled());
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(Calls(controller),
              (std::vector<std::string>{"start Fadeout Panel", "complete Fadeout Panel active alpha 1.0"}));
}

TEST_F(AnimationsControllerTest, CancellingAFadeOutLeavesTheObjectShownPartWayAndCallsNoCompletion) {
    enum class Way { Object, RectTransform, Id };
    // Each pass builds a fresh panel, because the one before is left stopped part way through its
    // fade. The three ways of naming an animation, by object, by RectTransform and by the returned
    // id, must have the same effect.
    for (Way way : {Way::Object, Way::RectTransform, Way::Id}) {
        SCOPED_TRACE(static_cast<int>(way));
        SceneObject& panel = Panel("Panel");
        const int id = AnimationsController::FadeOut(panel, AnimationCancelType::CancelIfPlaying, 0.3f, 0.f);
        Frames(0.1f);
        const float partWay = Group(panel).alpha;
        if (way == Way::Object) AnimationsController::CancelAnimation(panel);
        if (way == Way::RectTransform) AnimationsController::CancelAnimation(*panel.GetComponent<RectTransform>());
        if (way == Way::Id) AnimationsController::CancelAnimation(id);
        // Far longer than the 0.3 s fade, so a tween that survived the cancel would have changed
        // the alpha, hidden the panel and logged a completion by now.
        Frames(1.f);
        EXPECT_TRUE(panel.ActiveSelf());
        EXPECT_GT(partWay, 0.f);
        EXPECT_LT(partWay, 1.f);
        EXPECT_FLOAT_EQ(Group(panel).alpha, partWay);
        EXPECT_EQ(Calls(panel), std::vector<std::string>{"start Fadeout Panel"});
    }
}

TEST_F(AnimationsControllerTest, APopupOverAFadeOutRunsBothUnlessItCancels) {
    for (AnimationCancelType cancel : {AnimationCancelType::DontCancel, AnimationCancelType::CancelIfPlaying}) {
        SCOPED_TRACE(static_cast<int>(cancel));
        SceneObject& panel = Panel("Panel");
        AnimationsController::FadeOut(panel, AnimationCancelType::CancelIfPlaying, 0.3f, 0.f);
        Frames(0.1f);
        AnimationsController::Popup(panel, cancel, 0.5f, 0.f);
        // Long enough for both animations. When the fade-out is let run it ends about 0.2 s after
        // the pop-up began and hides the panel, yet the pop-up still brings the scale of the now
        // inactive panel to full size.
        Frames(1.f);
        EXPECT_EQ(panel.GetTransform().localScale, (Vector3{1, 1, 1}));
        EXPECT_FLOAT_EQ(Group(panel).alpha, 1.f);
        // The fade-out still hides the panel when it was let run.
        EXPECT_EQ(panel.ActiveSelf(), cancel == AnimationCancelType::CancelIfPlaying);
        // Counted over the whole log, because the fade-out ends before the pop-up and its line is
        // therefore not the last one.
        const auto& calls = Calls(panel);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "complete Fadeout Panel inactive alpha 1.0"),
                  cancel == AnimationCancelType::DontCancel ? 1 : 0);
    }
}

TEST_F(AnimationsControllerTest, AFadeInReportsToTheListenerObjectButNamesTheTargetAsSender) {
    // Both objects carry a listener, so the test can tell that the one passed in is used instead
    // of the target's own, not in addition to it.
    SceneObject& button = Panel("Button");
    SceneObject& bonusPanel = Panel("BonusPanel");
    button.SetActive(false);
    AnimationsController::FadeIn(button, Ease::InQuart, AnimationCancelType::CancelIfPlaying, &bonusPanel, 0.5f, 1.f);
    EXPECT_TRUE(button.ActiveSelf());
    // The alpha drops to zero in the call itself, not after the one-second delay; otherwise the
    // button would show at full strength while it waits.
    EXPECT_FLOAT_EQ(Group(button).alpha, 0.f);
    EXPECT_EQ(Calls(bonusPanel), std::vector<std::string>{"start FadeIn Button"});
    EXPECT_TRUE(Calls(button).empty());
    // Twenty frames: 1 s of delay and 0.25 s of the 0.5 s fade. Halfway, ease-in quart gives 0.5^4
    // = 0.0625.
    Frames(1.25f);
    EXPECT_NEAR(Group(button).alpha, 0.0625f, 1e-4f);  // ease-in quart halfway
    Frames(0.3f);
    EXPECT_FLOAT_EQ(Group(button).alpha, 1.f);
    EXPECT_EQ(Calls(bonusPanel).back(), "complete FadeIn Button active alpha 1.0");
    EXPECT_TRUE(Calls(button).empty());
}

TEST_F(AnimationsControllerTest, AFadeInNeverStopsOtherTweensAndItsComponentFormLeavesTheComponentAlone) {
    SceneObject& panel = Panel("Panel");
    auto& canvas = panel.AddComponent<Canvas>();
    canvas.SetEnabled(false);
    AnimationsController::Popup(panel, AnimationCancelType::DontCancel, 0.5f, 0.f);
    // The call asks for cancelling, yet the pop-up started just before has to go on; the full
    // scale at the end is the proof. The canvas is disabled beforehand to show that this form,
    // unlike the pop-up of a component, does not enable it.
    AnimationsController::FadeIn(canvas, Ease::Unset, AnimationCancelType::CancelIfPlaying, nullptr, 0.5f, 0.f);
    EXPECT_FALSE(canvas.Enabled());
    Frames(0.25f);
    EXPECT_NEAR(Group(panel).alpha, 0.5f, 1e-4f);  // no easing named: linear
    Frames(0.3f);
    EXPECT_EQ(panel.GetTransform().localScale, (Vector3{1, 1, 1}));
}

TEST_F(AnimationsControllerTest, ASlideWaitsInPlaceThenMovesLinearlyAndTellsItsListener) {
    SceneObject& panel = Panel("Drawer", false);
    SceneObject& controller = Panel("Controller");
    // A position that is neither end of the slide, so the test can see that the start point is
    // applied only once the delay is over.
    panel.GetTransform().localPosition = {5, 5, 5};
    AnimationsController::MoveLocal(panel.GetTransform(), {0, 0, 0}, {0, 195, 0}, AnimationCancelType::CancelIfPlaying,
                                    0.5f, 0.25f, &controller.GetTransform());
    EXPECT_EQ(Calls(controller), std::vector<std::string>{"start Slide Drawer"});
    Frames(0.2f);
    EXPECT_EQ(panel.GetTransform().localPosition, (Vector3{5, 5, 5}));
    // Eight frames in total make 0.5 s. Less the 0.25 s delay, that is half of the slide, and half
    // of 195 is 97.5.
    Frames(0.3f);
    EXPECT_NEAR(panel.GetTransform().localPosition.y, 97.5f, 1e-3f);
    // A second slide that cancels takes over from here.
    AnimationsController::MoveLocal(panel.GetTransform(), panel.GetTransform().localPosition, {0, 0, 0},
                                    AnimationCancelType::CancelIfPlaying, 0.5f, 0.f, &controller.GetTransform());
    Frames(0.6f);
    EXPECT_EQ(panel.GetTransform().localPosition, (Vector3{0, 0, 0}));
    EXPECT_EQ(Calls(controller).back(), "complete Slide Drawer active alpha 1.0");
    // Two starts and one completion: the slide that was cancelled never reports an end.
    EXPECT_EQ(Calls(controller).size(), 3u);
}

TEST_F(AnimationsControllerTest, PingPongHintsGoAndComeBackWithoutEnd) {
    SceneObject& hand = Panel("Hand", false);
    auto& rect = *hand.GetComponent<RectTransform>();
    rect.anchoredPosition = {10, 20};
    hand.GetTransform().localScale = {1, 1, 1};
    // Different properties of one object, started without cancelling, so both loops run side by
    // side. Each takes 0.5 s out and 0.5 s back, a cycle of 1 s.
    AnimationsController::PingPongMoveUI(rect, {30, 60}, 0.5f, AnimationCancelType::DontCancel);
    AnimationsController::PingPongScaleUI(rect, 2.f, 0.5f, Ease::Linear, AnimationCancelType::DontCancel);
    Frames(0.25f);
    EXPECT_EQ(rect.anchoredPosition, (Vector2{20, 40}));
    EXPECT_EQ(hand.GetTransform().localScale, (Vector3{1.5f, 1.5f, 1.5f}));
    Frames(0.25f);
    EXPECT_EQ(rect.anchoredPosition, (Vector2{30, 60}));
    Frames(0.5f);
    EXPECT_EQ(rect.anchoredPosition, (Vector2{10, 20}));
    EXPECT_EQ(hand.GetTransform().localScale, (Vector3{1, 1, 1}));
    // The extra quarter second matters: 101.25 s in all is a quarter into a cycle, where a live
    // loop is away from its start. After a whole number of cycles a running loop would look the
    // same as one that had ended at home.
    Frames(100.25f);
    EXPECT_NE(rect.anchoredPosition, (Vector2{10, 20}));
    // A pulse that cancels replaces both.
    AnimationsController::PingPongScaleUI(rect, 3.f, 0.5f, Ease::Linear, AnimationCancelType::CancelIfPlaying);
    // Counting the tweens on the object proves the replacement: the move and the first pulse are
    // gone, and only the new pulse is left.
    EXPECT_EQ(runner.CountOn(&hand), 1);
    AnimationsController::CancelAnimation(rect);
    EXPECT_EQ(runner.CountOn(&hand), 0);
}

TEST_F(AnimationsControllerTest, TheCollectedAmountFlightPopsSlidesAndHidesAtOnePointOneSeconds) {
    SceneObject& text = Panel("Amount");
    text.SetActive(false);
    AnimationsController::AnimateCollectedBonusText(text, {55, 585, 0}, {55, 860, 0}, nullptr);
    EXPECT_TRUE(text.ActiveSelf());
    Frames(1.f);
    EXPECT_EQ(text.GetTransform().localPosition, (Vector3{55, 860, 0}));
    EXPECT_EQ(text.GetTransform().localScale, (Vector3{1, 1, 1}));
    EXPECT_TRUE(text.ActiveSelf());
    // Two frames take the time to 1.125 s, just past the end of the fade-out.
    Frames(0.1f);
    EXPECT_FALSE(text.ActiveSelf());
    EXPECT_FLOAT_EQ(Group(text).alpha, 1.f);
    // All three parts report their start within the call, before their delays, and their ends in
    // the order they fall due. The alpha of 0.0 at the end of the slide shows the fade-out
    // overlapping it: anything below 0.1 is logged that way, and the object is still active.
    EXPECT_EQ(Calls(text), (std::vector<std::string>{"start Popup Amount", "start Slide Amount",
                                                     "start Fadeout Amount", "complete Popup Amount active alpha 1.0",
                                                     "complete Slide Amount active alpha 0.0",
                                                     "complete Fadeout Amount inactive alpha 1.0"}));
}

TEST_F(AnimationsControllerTest, TheCollectedAmountFlightOnAShownObjectStartsAgainFromNothing) {
    SceneObject& text = Panel("Amount", false);
    AnimationsController::AnimateCollectedBonusText(text, {0, 0, 0}, {0, 100, 0});
    Frames(0.5f);
    // The first flight must have nearly full size here, or the drop to zero below would prove
    // nothing.
    ASSERT_GT(text.GetTransform().localScale.x, 0.9f);
    AnimationsController::AnimateCollectedBonusText(text, {0, 0, 0}, {0, 100, 0});
    EXPECT_EQ(text.GetTransform().localScale, (Vector3{0, 0, 1}));
    runner.Advance(0.0625f);
    EXPECT_LT(text.GetTransform().localScale.x, 0.5f);  // the new pop-up has the last word
    EXPECT_LT(text.GetTransform().localPosition.y, 10.f);
}

TEST_F(AnimationsControllerTest, ThePlantArrowBobsAboutItsRestingHeightAndSpinsWithoutEnd) {
    // A bare object without RectTransform or CanvasGroup is enough for this animation.
    SceneObject& arrow = scene.CreateObject("Arrow");
    arrow.GetTransform().localPosition = {3, 5, 7};
    AnimationsController::AnimateIndicator(arrow);
    // The bob has a cycle of 5 s and reaches 10 units either side of the resting height 5: up to
    // 15 after 1.25 s, down to -5 after 3.75 s, and back to 5 after 5 s.
    Frames(1.25f);
    EXPECT_NEAR(arrow.GetTransform().Position().y, 15.f, 1e-3f);
    Frames(2.5f);
    EXPECT_NEAR(arrow.GetTransform().Position().y, -5.f, 1e-3f);
    Frames(1.25f);
    EXPECT_NEAR(arrow.GetTransform().Position().y, 5.f, 1e-3f);
    EXPECT_FLOAT_EQ(arrow.GetTransform().Position().x, 3.f);
    // A thousand steps of 0.5 s are 100 whole bobs, so the height must be back at 5. The wider
    // tolerance leaves room for rounding that builds up over so many steps. The two tweens still
    // counted are the bob and the spin.
    Frames(500.f, 0.5f);
    EXPECT_NEAR(arrow.GetTransform().Position().y, 5.f, 1e-2f);
    EXPECT_EQ(runner.CountOn(&arrow), 2);
    Frames(0.5f);  // a quarter turn
    const Vector3 forward = arrow.GetTransform().localRotation * Vector3::Forward();
    // Either sign is accepted, since the direction of the turn is not what is tested. The y part
    // staying at zero shows that the arrow spins about the upright axis.
    EXPECT_NEAR(std::abs(forward.x), 1.f, 1e-3f);
    EXPECT_NEAR(forward.y, 0.f, 1e-3f);
}

TEST_F(AnimationsControllerTest, ShowingAnArrowAgainRestartsItsMotionFromItsRestingPose) {
    SceneObject& arrow = scene.CreateObject("Arrow");
    arrow.GetTransform().localPosition = {0, 5, 0};
    AnimationsController::AnimateIndicator(arrow);
    Frames(1.f);
    arrow.SetActive(false);
    arrow.SetActive(true);
    // This call comes while the arrow is away from its resting height. Taking the current height
    // as the new middle would shift the bob a little with each showing, so the height must read 5
    // again at once, and the two old tweens must be replaced, not joined by two more.
    AnimationsController::AnimateIndicator(arrow);
    EXPECT_FLOAT_EQ(arrow.GetTransform().Position().y, 5.f);
    EXPECT_EQ(runner.CountOn(&arrow), 2);
    Frames(1.25f);
    EXPECT_NEAR(arrow.GetTransform().Position().y, 15.f, 1e-3f);  // the same bob, not a second one
    Frames(3.75f);
    EXPECT_NEAR(arrow.GetTransform().Position().y, 5.f, 1e-3f);
}

TEST_F(AnimationsControllerTest, TheWobbleTurnsEveryDelayResetsAndStopsByItsId) {
    SceneObject& button = Panel("LevelUp", false);
    auto& rect = *button.GetComponent<RectTransform>();
    // A single hump: zero at both ends and 1 in the middle, so a turn driven by it starts and ends
    // upright.
    const auto curve = Tallgrass::Tweening::Curve::Smooth({{0.f, 0.f}, {0.5f, 1.f}, {1.f, 0.f}});
    const int id = AnimationsController::Shake(rect, curve, 4.f);
    Frames(3.875f);
    EXPECT_EQ(button.GetTransform().localRotation, Quaternion::Identity());
    runner.Advance(0.125f);  // the timer fires at 4 s; the turn moves from the next frame
    // The angle follows the curve: 0.1 s into the turn it stands at 20 degrees, and after 0.225 s
    // the rotation is exactly the identity again, not merely close to it.
    runner.Advance(0.1f);
    EXPECT_NEAR(button.GetTransform().localRotation.EulerAngles().z, 20.f, 1e-2f);
    runner.Advance(0.125f);
    EXPECT_EQ(button.GetTransform().localRotation, Quaternion::Identity());
    Frames(4.f);
    int turns = 0;
    // Ten seconds cover at least two more 4 s intervals. Only the presence of turned frames is
    // checked, because the exact number depends on how the steps fall.
    for (int i = 0; i < 200; ++i) {
        runner.Advance(0.05f);
        if (!(button.GetTransform().localRotation == Quaternion::Identity())) ++turns;
    }
    EXPECT_GT(turns, 0);
    AnimationsController::CancelAnimation(id);
    // Gives a turn that had already begun when the id was cancelled time to end. The ten seconds
    // after that would contain new turns if the timer were still alive.
    Frames(0.3f);
    for (int i = 0; i < 200; ++i) {
        runner.Advance(0.05f);
        EXPECT_EQ(button.GetTransform().localRotation, Quaternion::Identity());
    }
}

TEST_F(AnimationsControllerTest, ADestroyedObjectTakesItsTweensWithIt) {
    SceneObject& panel = Panel("Panel");
    AnimationsController::AnimateIndicator(panel);
    AnimationsController::FadeOut(panel, AnimationCancelType::DontCancel, 1.f, 0.f);
    // Two tweens from the indicator and one from the fade-out, which was started without
    // cancelling them.
    EXPECT_EQ(runner.CountOn(&panel), 3);
    SceneObject& hidden = Panel("Hidden");
    hidden.SetActive(false);  // never active, so it is destroyed without OnDestroy
    AnimationsController::PingPongScaleUI(*hidden.GetComponent<RectTransform>(), 2.f, 0.5f, Ease::Linear,
                                          AnimationCancelType::DontCancel);
    panel.Destroy();
    hidden.Destroy();
    // Destruction is carried out by the scene's frame; a length of zero lets no time pass, and the
    // runner is not advanced before the count is taken.
    scene.Frame(0.f);
    EXPECT_EQ(runner.Count(), 0u);
    // No expectation follows: these frames run the runner after the targets are gone, where a
    // tween left behind would reach for a dead object.
    Frames(2.f);
}

TEST_F(AnimationsControllerTest, TheSplashListenerReportsOnlyTheEndOfAFadeOut) {
    SceneObject& splash = Panel("Opener", false);
    splash.AddComponent<OpenerAnimationListener>();
    int finished = 0;
    // Declared after the counter it captures by reference, so the connection is gone before the
    // counter is.
    Tallgrass::ScopedConnection c = OpenerAnimationListener::OpenerAnimationFinished.Subscribe([&] { ++finished; });
    AnimationsController::Popup(splash, AnimationCancelType::DontCancel, 0.5f, 0.f);
    Frames(0.6f);
    EXPECT_EQ(finished, 0);
    AnimationsController::FadeOut(splash, AnimationCancelType::DontCancel, 0.5f, 2.f);
    // 38 frames are 2.375 s, short of the 2.5 s that delay and duration add up to; the 3 frames
    // after that pass it.
    Frames(2.4f);
    EXPECT_EQ(finished, 0);
    Frames(0.2f);
    EXPECT_EQ(finished, 1);
}

TEST_F(AnimationsControllerTest, WithMotionReducedPanelAnimationsEndAtOnceWithTheirListenersAndEnds) {
    runner.SetReduceMotion(true);
    // One row for each panel animation: how to start it, what the end state looks like, and the
    // last line its listener must have recorded.
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> start;
        std::function<void(SceneObject&)> check;
        std::string completion;
    };
    const Case cases[] = {
        {"pop-up", [](SceneObject& p) { AnimationsController::Popup(p, AnimationCancelType::CancelIfPlaying, 0.5f, 0.f); },
         [](SceneObject& p) { EXPECT_EQ(p.GetTransform().localScale, (Vector3{1, 1, 1})); },
         "complete Popup Panel active alpha 1.0"},
        {"fade-out",
         [](SceneObject& p) { AnimationsController::FadeOut(p, AnimationCancelType::CancelIfPlaying, 0.3f, 0.f); },
         [](SceneObject& p) { EXPECT_FALSE(p.ActiveSelf()); }, "complete Fadeout Panel inactive alpha 1.0"},
        {"fade-in",
         [](SceneObject& p) {
             AnimationsController::FadeIn(p, Ease::InSine, AnimationCancelType::DontCancel, nullptr, 0.3f, 0.f);
         },
         [](SceneObject& p) { EXPECT_FLOAT_EQ(Group(p).alpha, 1.f); }, "complete FadeIn Panel active alpha 1.0"},
        {"slide",
         [](SceneObject& p) {
             AnimationsController::MoveLocal(p.GetTransform(), {0, 0, 0}, {0, 195, 0},
                                             AnimationCancelType::CancelIfPlaying, 0.5f, 0.f);
         },
         [](SceneObject& p) { EXPECT_EQ(p.GetTransform().localPosition, (Vector3{0, 195, 0})); },
         "complete Slide Panel active alpha 1.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& panel = Panel("Panel");
        c.start(panel);
        // A single step of 0.0625 s is far shorter than the durations in the rows, so reaching the
        // end here can only come from reduced motion. Two recorded lines mean that start and
        // completion were both still reported.
        runner.Advance(0.0625f);  // one frame
        c.check(panel);
        ASSERT_EQ(Calls(panel).size(), 2u);
        EXPECT_EQ(Calls(panel).back(), c.completion);
    }
    // Delays still order what follows what: a collected amount shows where it lands, then goes.
    SceneObject& text = Panel("Amount");
    AnimationsController::AnimateCollectedBonusText(text, {0, 0, 0}, {0, 100, 0});
    runner.Advance(0.0625f);
    EXPECT_EQ(text.GetTransform().localPosition, (Vector3{0, 100, 0}));
    // After 0.5625 s the amount is still shown, and by 0.8125 s it is gone. The wait before the
    // fade-out is kept, so the text can be read, while the fade itself takes no time.
    Frames(0.5f);
    EXPECT_TRUE(text.ActiveSelf());
    Frames(0.25f);
    EXPECT_FALSE(text.ActiveSelf());
}

TEST_F(AnimationsControllerTest, WithMotionReducedTheLoopsRestAtTheirStartAndGoOnWhenMotionReturns) {
    SceneObject& arrow = scene.CreateObject("Arrow");
    arrow.GetTransform().localPosition = {0, 5, 0};
    AnimationsController::AnimateIndicator(arrow);
    SceneObject& button = Panel("LevelUp", false);
    const auto curve = Tallgrass::Tweening::Curve::Smooth({{0.f, 0.f}, {0.5f, 1.f}, {1.f, 0.f}});
    AnimationsController::Shake(*button.GetComponent<RectTransform>(), curve, 1.f);
    SceneObject& hand = Panel("Hand", false);
    auto& rect = *hand.GetComponent<RectTransform>();
    AnimationsController::PingPongScaleUI(rect, 2.f, 0.5f, Ease::Linear, AnimationCancelType::DontCancel);
    Frames(1.0625f);  // the wobble's first turn is under way
    // The loops must be displaced at this point, or finding them at rest afterwards would not show
    // that the switch put them back.
    ASSERT_NE(arrow.GetTransform().Position().y, 5.f);
    ASSERT_FALSE(button.GetTransform().localRotation == Quaternion::Identity());

    runner.SetReduceMotion(true);
    // 100 frames are 6.25 s, longer than a whole bob and several wobble intervals. Checking each
    // frame also catches a loop that twitches only now and then.
    for (int i = 0; i < 100; ++i) {
        runner.Advance(0.0625f);
        EXPECT_FLOAT_EQ(arrow.GetTransform().Position().y, 5.f);
        EXPECT_EQ(arrow.GetTransform().localRotation, Quaternion::Identity());
        EXPECT_EQ(button.GetTransform().localRotation, Quaternion::Identity());
        EXPECT_EQ(hand.GetTransform().localScale, (Vector3{1, 1, 1}));
    }
    EXPECT_FALSE(runner.AnyMoving());

    runner.SetReduceMotion(false);
    // The peak of 15 comes 1.25 s after motion returns, so the bob starts again from its resting
    // pose instead of continuing from where its time would have been. For the pulse, 1.25 s is a
    // quarter into its second cycle, away from scale 1.
    Frames(1.25f);
    EXPECT_NEAR(arrow.GetTransform().Position().y, 15.f, 1e-3f);
    EXPECT_NE(hand.GetTransform().localScale, (Vector3{1, 1, 1}));
}

}  // namespace
