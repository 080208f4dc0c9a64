#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

#include "core/IService.h"
#include "platform/tween/Curve.h"
#include "platform/tween/Ease.h"

namespace Tallgrass::Tweening {

enum class LoopType { Restart, PingPong };

// How one tween runs, written as a chain:
// `TweenOptions().On(panel).Over(0.5f).After(delay).With(Eased(Ease::OutBack))`.
struct TweenOptions {
    const void* target = nullptr;  // owner key for CancelAll; null belongs to no one
    float duration = 0.f;          // seconds per cycle
    float delay = 0.f;             // seconds before the first cycle, once
    int loops = 1;                 // cycles to run; -1 runs without end
    LoopType loopType = LoopType::Restart;
    EaseFunction ease;             // empty runs linear
    // An attention loop (a bob, a pulse, a wobble), not a change the player asked for:
    // while motion is reduced it rests at its start and does not go on.
    bool decorative = false;

    TweenOptions& On(const void* owner) { target = owner; return *this; }
    TweenOptions& Over(float seconds) { duration = seconds; return *this; }
    TweenOptions& After(float seconds) { delay = seconds; return *this; }
    TweenOptions& Looping(int cycles, LoopType type = LoopType::Restart) {
        loops = cycles;
        loopType = type;
        return *this;
    }
    TweenOptions& With(EaseFunction easing) { ease = std::move(easing); return *this; }
    TweenOptions& Decorative() { decorative = true; return *this; }
};

// Interpolation used by value tweens; a type with + - and * float works as it is.
template <typename T>
T Lerp(const T& from, const T& to, float t) {
    if (t == 1.f) return to;
    return from + (to - from) * t;
}

// Runs every tween and delayed call of the scene. The scene advances it once per
// frame; everything a tween does happens inside Advance, in start order. Tweens may
// start, cancel or finish other tweens (or themselves) from their callbacks: a tween
// started during Advance first moves on the next frame, a cancelled one never calls
// back again. Cancelling never runs completion actions.
class TweenRunner : public IService {
public:
    using StepAction = std::function<void(float eased)>;
    using Action = std::function<void()>;

    TweenRunner() = default;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // A tween of the eased progress; the most general form. Returns its id (never 0).
    int Start(const TweenOptions& options, StepAction onStep, Action onComplete = {});

    template <typename T>
    int Value(T from, T to, const TweenOptions& options, std::type_identity_t<std::function<void(const T&)>> onStep,
              Action onComplete = {}) {
        return Start(
            options, [from, to, step = std::move(onStep)](float e) { step(Lerp(from, to, e)); },
            std::move(onComplete));
    }

    // Calls `action` every `interval` seconds, `repeat` times in all (-1: without end).
    int DelayedCall(float interval, int repeat, Action action, const void* target = nullptr);
    // Calls `action` at the end of every cycle of `options` (its duration is the interval).
    int Every(const TweenOptions& options, Action action);

    // The player's "reduce motion": decorative tweens and calls rest at their start (a
    // running one is put back there at the next advance) until motion comes back; they
    // then go on from the start. Other tweens are not touched.
    void SetReduceMotion(bool value) { reduceMotion = value; }
    bool ReduceMotion() const { return reduceMotion; }

    void Cancel(int id);
    void CancelAll(const void* target);

    bool IsRunning(int id) const;
    int CountOn(const void* target) const;
    std::size_t Count() const;
    // Whether a tween (not a delayed call) is past its delay and moving something.
    bool AnyMoving() const;

    void Advance(float deltaTime);

private:
    struct Entry {
        int id = 0;
        TweenOptions options;
        StepAction onStep;
        Action onCycleEnd;
        Action onComplete;
        float delayLeft = 0.f;
        float elapsed = 0.f;  // within the current cycle
        int cyclesDone = 0;
        bool finished = false;
        bool cancelled = false;
        bool resting = false;  // decorative, held at its start while motion is reduced
    };

    int Add(Entry entry);
    void Run(Entry& entry, float deltaTime);
    void Rest(Entry& entry);
    bool Held(const Entry& entry) const { return reduceMotion && entry.options.decorative; }
    float Progress(const Entry& entry, int cycle, float fraction) const;
    template <typename Fn>
    void ForEachLive(Fn fn);

    std::vector<Entry> active;
    std::vector<Entry> started;  // started during Advance
    int nextId = 1;
    bool advancing = false;
    bool reduceMotion = false;
};

// Whether the scene's runner has motion reduced; false in a scene without one. Components
// with loops of their own (a pulse, a bob) ask it every frame.
bool IsMotionReduced();

}  // namespace Tallgrass::Tweening
