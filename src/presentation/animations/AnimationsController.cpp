/*
 * Turns each named animation into tweens on the shared runner, keyed to the animated object. The
 * one-shot helpers share an order: cancel what runs on the object if asked to, set the start state
 * where there is one, tell the start listener, then give the runner a setter for the steps and a
 * final action that tells the end listener. The looping animations tell no listeners and are
 * marked decorative. Arrows and shakes also keep their state in a component on the object, where
 * later calls and callbacks find it.
 */
#include "presentation/animations/AnimationsController.h"

#include "platform/scene/Scene.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "core/Servarium.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenGuard.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "presentation/animations/IAnimationOnComplete.h"
#include "presentation/animations/IAnimationOnStart.h"
#include "presentation/animations/IndicatorMotion.h"
#include "presentation/animations/ShakeMotion.h"

namespace Tallgrass::Presentation::Animations {

namespace {

using Tallgrass::Engine::CanvasGroup;
using Tallgrass::Engine::Quaternion;
using Tallgrass::Models::Animations::AnimationCancelType;
using Tallgrass::Models::Animations::AnimationType;
using Tallgrass::Models::Animations::IAnimationOnComplete;
using Tallgrass::Models::Animations::IAnimationOnStart;
using Tallgrass::Tweening::Eased;
using Tallgrass::Tweening::LoopType;
using Tallgrass::Tweening::TweenOptions;
using Tallgrass::Tweening::TweenRunner;
using SceneObject = AnimationsController::SceneObject;
using Transform = AnimationsController::Transform;
using Vector3 = AnimationsController::Vector3;

constexpr float ShakeAngle = 20.f;
constexpr float ShakeTurnTime = 0.2f;
constexpr float IndicatorHeight = 15.f;
constexpr float IndicatorBobTime = 5.f;
constexpr float IndicatorSpinTime = 2.f;

TweenRunner& Runner() { return *Tallgrass::Servarium::Request<TweenRunner>(); }

// With motion reduced, a panel's pop-up, fade or slide takes this long: it reads as
// instant, yet runs the same steps to the same end. Delays stay as they are: they order
// what comes after what (a collected amount still shows before it goes).
constexpr float ReducedMotionTime = 0.05f;

// Only ever shortens: with motion reduced, 0.4 becomes 0.05 while 0.02 stays 0.02.
float Brief(float time) { return Runner().ReduceMotion() ? std::min(time, ReducedMotionTime) : time; }

// Every tween below is keyed to its object; the guard stops them when the object goes.
TweenOptions On(SceneObject& target) {
    Tallgrass::Tweening::TweenGuard::Watch(target);
    return TweenOptions().On(&target);
}

// Has to run before the new tween is created: that one carries the same key and would be cancelled
// with the rest.
void CancelFirst(SceneObject& target, AnimationCancelType cancelType) {
    if (cancelType == AnimationCancelType::CancelIfPlaying) Runner().CancelAll(&target);
}

// The listener object is looked up when it is told, not kept as component pointers: a
// listener that leaves the scene while the animation runs is then simply not told.
struct Listeners {
    const SceneObject* where = nullptr;
    // Kept beside the object because the object cannot be asked for its scene once it is gone.
    const Tallgrass::Engine::Scene* scene = nullptr;

    explicit Listeners(const SceneObject& object) : where(&object), scene(&object.GetScene()) {}

    // The order matters: the scene is asked about the address first, and the object is read only
    // once the scene knows it to be alive.
    bool Alive() const { return scene->IsAlive(where) && !where->IsDestroyed(); }
    void Started(Transform& sender, AnimationType type) const {
        if (!Alive()) return;
        if (auto* onStart = where->GetComponent<IAnimationOnStart>()) onStart->OnAnimationStart(sender, type);
    }
    void Completed(Transform& sender, AnimationType type) const {
        if (!Alive()) return;
        if (auto* onComplete = where->GetComponent<IAnimationOnComplete>()) onComplete->OnAnimationComplete(sender, type);
    }
};

// The scale drops to zero during the call, not after `delay`, so the object stays unseen while it
// waits. The start listener is likewise told at once. Whatever x and y were before, the pop-up
// ends with both at 1.
int PopupObject(SceneObject& target, AnimationCancelType cancelType, float time, float delay) {
    CancelFirst(target, cancelType);
    auto* group = target.GetComponent<CanvasGroup>();
    const Listeners listeners(target);
    Transform& transform = target.GetTransform();
    // z has the same value at both ends of the tween, so the pop-up leaves depth scaling alone.
    const float z = transform.localScale.z;
    transform.localScale = {0, 0, z};
    // A fade-out stopped midway leaves its alpha where it was, so the group is made opaque and
    // clickable again here.
    if (group) {
        group->alpha = 1;
        group->blocksRaycasts = true;
    }
    listeners.Started(transform, AnimationType::Popup);
    return Runner().Value(
        Vector3{0, 0, z}, Vector3{1, 1, z},
        On(target).Over(Brief(time)).After(delay).With(Eased(AnimationsController::Ease::OutBack)),
        [&transform](const Vector3& scale) { transform.localScale = scale; },
        [&transform, listeners] { listeners.Completed(transform, AnimationType::Popup); });
}

// The fade runs from alpha 1 whatever the current alpha is. Without a CanvasGroup nothing visibly
// fades, but the timing, the completion action and the listeners work the same.
int FadeOutObject(SceneObject& target, AnimationCancelType cancelType, float time, float delay,
                  SceneObject* listener, std::function<void()> completionAction) {
    CancelFirst(target, cancelType);
    const Listeners listeners(listener ? *listener : target);
    auto* group = target.GetComponent<CanvasGroup>();
    Transform& transform = target.GetTransform();
    listeners.Started(transform, AnimationType::Fadeout);
    return Runner().Value(
        1.f, 0.f, On(target).Over(Brief(time)).After(delay).With(Eased(AnimationsController::Ease::OutQuart)),
        [group](const float& alpha) {
            if (group) group->alpha = alpha;
        },
        [&transform, group, listeners, action = std::move(completionAction)] {
            // The action hides the target first; restoring alpha before it could show the panel at
            // full strength again. The listener comes last, so it sees the target hidden, with its
            // alpha ready for the next showing.
            action();
            if (group) group->alpha = 1;
            listeners.Completed(transform, AnimationType::Fadeout);
        });
}

int FadeInObject(SceneObject& target, AnimationsController::Ease easeType, SceneObject* listener, float time,
                 float delay, const std::function<void()>& startAction) {
    auto* group = target.GetComponent<CanvasGroup>();
    // Cleared before `startAction` activates the object, so it does not appear opaque before the
    // first step of the fade.
    if (group) group->alpha = 0;
    const Listeners listeners(listener ? *listener : target);
    Transform& transform = target.GetTransform();
    startAction();
    listeners.Started(transform, AnimationType::FadeIn);
    return Runner().Value(
        0.f, 1.f, On(target).Over(Brief(time)).After(delay).With(Eased(easeType)),
        [group](const float& alpha) {
            if (group) group->alpha = alpha;
        },
        [&transform, listeners] { listeners.Completed(transform, AnimationType::FadeIn); });
}

}  // namespace

int AnimationsController::Popup(Component& behaviour, AnimationCancelType cancelType, float time, float delay) {
    behaviour.SetEnabled(true);
    return PopupObject(behaviour.Object(), cancelType, time, delay);
}

int AnimationsController::Popup(SceneObject& gameObject, AnimationCancelType cancelType, float time, float delay) {
    gameObject.SetActive(true);
    return PopupObject(gameObject, cancelType, time, delay);
}

int AnimationsController::FadeOut(Component& behaviour, AnimationCancelType cancelType, float time, float delay,
                                  SceneObject* listener) {
    return FadeOutObject(behaviour.Object(), cancelType, time, delay, listener,
                         [&behaviour] { behaviour.SetEnabled(false); });
}

int AnimationsController::FadeOut(SceneObject& gameObject, AnimationCancelType cancelType, float time, float delay,
                                  SceneObject* listener) {
    return FadeOutObject(gameObject, cancelType, time, delay, listener,
                         [&gameObject] { gameObject.SetActive(false); });
}

int AnimationsController::FadeIn(Component& behaviour, Ease easeType, AnimationCancelType /*cancelType*/,
                                 SceneObject* listener, float time, float delay) {
    return FadeInObject(behaviour.Object(), easeType, listener, time, delay, [] {});
}

int AnimationsController::FadeIn(SceneObject& gameObject, Ease easeType, AnimationCancelType /*cancelType*/,
                                 SceneObject* listener, float time, float delay) {
    return FadeInObject(gameObject, easeType, listener, time, delay, [&gameObject] { gameObject.SetActive(true); });
}

// No start position is written here: `from` takes effect through the tween's own steps. The
// listener is looked up on the object of `listenerTransform`, but the sender it receives is still
// the moved transform.
int AnimationsController::MoveLocal(Transform& transform, Vector3 from, Vector3 to, AnimationCancelType cancelType,
                                    float time, float delay, Transform* listenerTransform) {
    SceneObject& target = transform.Object();
    CancelFirst(target, cancelType);
    const Listeners listeners(listenerTransform ? listenerTransform->Object() : target);
    listeners.Started(transform, AnimationType::SlideTransform);
    return Runner().Value(
        from, to, On(target).Over(Brief(time)).After(delay),
        [&transform](const Vector3& position) { transform.localPosition = position; },
        [&transform, listeners] { listeners.Completed(transform, AnimationType::SlideTransform); });
}

int AnimationsController::PingPongMoveUI(RectTransform& rectTransform, Vector2 to, float time,
                                         AnimationCancelType cancelType) {
    SceneObject& target = rectTransform.Object();
    CancelFirst(target, cancelType);
    // The loop starts from the current position, so cancelling an earlier ping-pong midway makes
    // the place where it stopped one end of the new one. The time skips Brief, as a decorative
    // loop rests when motion is reduced.
    return Runner().Value(rectTransform.anchoredPosition, to,
                          On(target).Over(time).Looping(-1, LoopType::PingPong).Decorative(),
                          [&rectTransform](const Vector2& position) { rectTransform.anchoredPosition = position; });
}

int AnimationsController::PingPongScaleUI(RectTransform& rectTransform, float scaleFactor, float time, Ease easeType,
                                          AnimationCancelType cancelType) {
    SceneObject& target = rectTransform.Object();
    CancelFirst(target, cancelType);
    Transform& transform = target.GetTransform();
    // Both ends come from the scale at the time of the call: with factor 1.1, a scale of 1 swings
    // between 1 and 1.1, and one left at 1.05 by a cancelled loop swings between 1.05 and 1.155.
    return Runner().Value(transform.localScale, transform.localScale * scaleFactor,
                          On(target).Over(time).Looping(-1, LoopType::PingPong).With(Eased(easeType)).Decorative(),
                          [&transform](const Vector3& scale) { transform.localScale = scale; });
}

// Cancelling is also what a component does as the scene goes away, when the runner may
// already have gone: there is nothing left to stop then.
void AnimationsController::CancelAnimation(int id) {
    if (auto* runner = Tallgrass::Servarium::RequestIfRegistered<TweenRunner>()) runner->Cancel(id);
}

void AnimationsController::CancelAnimation(SceneObject& gameObject) {
    if (auto* runner = Tallgrass::Servarium::RequestIfRegistered<TweenRunner>()) runner->CancelAll(&gameObject);
}

// Tweens are keyed by object, not by transform, so this stops everything on the rect's object,
// whichever helper started it.
void AnimationsController::CancelAnimation(RectTransform& rectTransform) {
    if (auto* runner = Tallgrass::Servarium::RequestIfRegistered<TweenRunner>()) runner->CancelAll(&rectTransform.Object());
}

// The three tweens overlap on one object, so each passes DontCancel; otherwise the slide would
// stop the pop-up and the fade would stop both. The pop-up ends at 0.7 s just as the fade begins,
// and the slide ends at 1 s, 0.1 s before the object is hidden. With motion reduced the fade still
// waits 0.7 s and ends at 0.75 s. Only the slide reports to `listenerTransform`; the other two
// report to the object itself.
void AnimationsController::AnimateCollectedBonusText(SceneObject& gameObject, Vector3 from, Vector3 to,
                                                     Transform* listenerTransform) {
    Popup(gameObject, AnimationCancelType::DontCancel, 0.7f, 0.f);
    MoveLocal(gameObject.GetTransform(), from, to, AnimationCancelType::DontCancel, 1.f, 0.f, listenerTransform);
    FadeOut(gameObject, AnimationCancelType::DontCancel, 0.4f, 0.7f);
}

void AnimationsController::AnimateIndicator(SceneObject& go) {
    Transform& transform = go.GetTransform();
    auto* motion = go.GetComponent<IndicatorMotion>();
    // The first showing records the resting pose, so the arrow has to stand at rest when this is
    // first called.
    if (!motion) {
        motion = &go.AddComponent<IndicatorMotion>();
        motion->restHeight = transform.Position().y;
        motion->restRotation = transform.localRotation;
    } else {
        // Cancelled by id rather than by object, so other tweens on the arrow keep running.
        Runner().Cancel(motion->bobId);
        Runner().Cancel(motion->spinId);
        // The stopped bob left the arrow at some height in between. Only y goes back; x and z
        // stay, so an arrow moved elsewhere bobs at its new place.
        Vector3 position = transform.Position();
        position.y = motion->restHeight;
        transform.SetPosition(position);
    }
    const Curve& curve = IndicatorCurve();
    // IndicatorHeight is an absolute world height, not an offset: with a resting height of 5,
    // curve value 0 gives 5 and 1 gives 15. The curve starts and ends at 0, so one round joins the
    // next without a jump. The tween holds the curve by reference, which works because
    // IndicatorCurve returns a static.
    motion->bobId = Runner().Value(motion->restHeight, IndicatorHeight,
                                   On(go).Over(IndicatorBobTime)
                                       .Looping(std::numeric_limits<int>::max())
                                       .With([&curve](float t) { return curve.Evaluate(t); })
                                       .Decorative(),
                                   [&transform](const float& height) {
                                       // Read afresh at each step, so x and z changes made by
                                       // other code during the bob survive.
                                       Vector3 position = transform.Position();
                                       position.y = height;
                                       transform.SetPosition(position);
                                   });
    const Quaternion rest = motion->restRotation;
    // A cancelled spin stops mid-turn, so the rotation is put back before the next one starts.
    transform.localRotation = rest;
    // Each step builds the rotation from `rest` instead of adding to the current one, so no error
    // piles up; halfway through, the arrow stands 180 degrees from rest. At 360 it is back where 0
    // begins, which hides the restart.
    motion->spinId = Runner().Value(0.f, 360.f, On(go).Over(IndicatorSpinTime).Looping(-1).Decorative(),
                                    [&transform, rest](const float& angle) {
                                        transform.localRotation = Quaternion::AngleAxis(angle, Vector3::Up()) * rest;
                                    });
}

// The returned id belongs to the repeating timer. Cancelling it prevents further turns, while a
// turn already under way is a tween of its own and finishes. Cancelling by object stops both.
int AnimationsController::Shake(RectTransform& rect, const Curve& curve, float delay) {
    SceneObject& target = rect.Object();
    auto* motion = target.GetComponent<ShakeMotion>();
    if (!motion) motion = &target.AddComponent<ShakeMotion>();
    // Copied, because the caller's curve may be gone by the time the timer fires. Timers on the
    // same element share this one curve, so a later call changes it for all of them.
    motion->curve = curve;
    // The timer is keyed to the element as well, so it cannot outlive it.
    // Everything the loop needs stands on the element's ShakeMotion: the callbacks hold
    // only that pointer, so a steady frame allocates nothing.
    return Runner().Every(On(target).Over(delay).Looping(-1).Decorative(), [motion] {
        SceneObject& shaken = motion->Object();
        // Taken anew at each tick, so the turn is added to the pose the element has at that
        // moment.
        motion->start = shaken.GetTransform().localRotation;
        Runner().Start(
            On(shaken).Over(ShakeTurnTime).With([motion](float t) { return motion->curve.Evaluate(t); }).Decorative(),
            [motion](float e) {
                // The eased value scales the angle: 0.5 gives 10 of the 20 degrees, and a curve
                // that returns to 0 brings the element back to `start`.
                motion->GetTransform().localRotation =
                    motion->start * Quaternion::AngleAxis(Tallgrass::Tweening::Lerp(0.f, ShakeAngle, e), Vector3::Forward());
            },
            [motion] { motion->GetTransform().localRotation = Quaternion::Identity(); });
    });
}

const AnimationsController::Curve& AnimationsController::IndicatorCurve() {
    // Built on first use and kept until the program ends, so running bobs can hold a reference to
    // it.
    static const Curve curve = Curve::Smooth({{0.f, 0.f}, {0.25f, 1.f}, {0.5f, 0.f}, {0.75f, -1.f}, {1.f, 0.f}});
    return curve;
}

}  // namespace Tallgrass::Presentation::Animations
