#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Curve.h"
#include "platform/tween/Ease.h"
#include "presentation/animations/AnimationCancelType.h"

namespace Tallgrass::Engine {
class Component;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Animations {

// The named animations every panel uses to open and close, and the looping attention
// animations (plant arrows, tutorial hints, the collected-amount flight, the level-up
// wobble). All run on the scene's tween runner (a TweenRunner in the registry) and are
// keyed to the animated object, so CancelAnimation(object) stops them all. Listener
// components on the target (or on the listener object) hear the start and the end;
// a stopped animation reports no end. Durations and delays are seconds. Every call
// returns the id of its main tween (CancelAnimation(int) stops it).
//
// When the player reduces motion (the runner's ReduceMotion), the pop-ups, fades and
// slides started from then on are over almost at once, with the same listeners and the
// same end, and the looping ones (ping-pongs, arrows, wobble) rest at their start.
class AnimationsController {
public:
    using AnimationCancelType = Tallgrass::Models::Animations::AnimationCancelType;
    using Ease = Tallgrass::Tweening::Ease;
    using Curve = Tallgrass::Tweening::Curve;
    using SceneObject = Tallgrass::Engine::SceneObject;
    using Component = Tallgrass::Engine::Component;
    using Transform = Tallgrass::Engine::Transform;
    using RectTransform = Tallgrass::Engine::RectTransform;
    using Vector2 = Tallgrass::Engine::Vector2;
    using Vector3 = Tallgrass::Engine::Vector3;

    // Enables `behaviour` (a panel's canvas), then pops its object up from nothing.
    static int Popup(Component& behaviour, AnimationCancelType cancelType, float time, float delay);
    // Activates the object, then pops it up.
    static int Popup(SceneObject& gameObject, AnimationCancelType cancelType, float time, float delay);

    // Fades the component's object out, then disables the component and restores alpha 1.
    static int FadeOut(Component& behaviour, AnimationCancelType cancelType, float time, float delay,
                       SceneObject* listener = nullptr);
    // Fades the object out, then deactivates it and restores alpha 1.
    static int FadeOut(SceneObject& gameObject, AnimationCancelType cancelType, float time, float delay,
                       SceneObject* listener = nullptr);

    // Fades the component's object in from alpha 0; the component itself is left alone.
    // A fade-in never stops other tweens: `cancelType` is accepted and has no effect.
    static int FadeIn(Component& behaviour, Ease easeType, AnimationCancelType cancelType, SceneObject* listener,
                      float time, float delay);
    // Activates the object and fades it in from alpha 0.
    static int FadeIn(SceneObject& gameObject, Ease easeType, AnimationCancelType cancelType, SceneObject* listener,
                      float time, float delay);

    // Slides the local position from `from` to `to`, linear.
    static int MoveLocal(Transform& transform, Vector3 from, Vector3 to, AnimationCancelType cancelType, float time,
                         float delay, Transform* listenerTransform = nullptr);

    // To `to` and back without end, `time` per leg, linear.
    static int PingPongMoveUI(RectTransform& rectTransform, Vector2 to, float time, AnimationCancelType cancelType);
    // To the current scale times `scaleFactor` and back without end, `time` per leg.
    static int PingPongScaleUI(RectTransform& rectTransform, float scaleFactor, float time, Ease easeType,
                               AnimationCancelType cancelType);

    // Stopping leaves values where they are and runs no completion action or listener.
    static void CancelAnimation(int id);
    static void CancelAnimation(SceneObject& gameObject);
    static void CancelAnimation(RectTransform& rectTransform);

    // The flight of a collected amount: pops up, slides from `from` to `to` over 1 s and
    // fades away from 0.7 s, hidden at 1.1 s. Nothing already running is stopped.
    static void AnimateCollectedBonusText(SceneObject& gameObject, Vector3 from, Vector3 to,
                                          Transform* listenerTransform = nullptr);

    // The endless bob and spin of a plant arrow about its resting height.
    static void AnimateIndicator(SceneObject& go);

    // Every `delay` seconds, a 20-degree turn over 0.2 s eased by `curve`, then back to
    // no rotation. Returns the id of the repeating timer.
    static int Shake(RectTransform& rect, const Curve& curve, float delay);

    // The bobbing curve of the plant arrows: 0, +1, 0, -1, 0 at each quarter.
    static const Curve& IndicatorCurve();
};

}  // namespace Tallgrass::Presentation::Animations
