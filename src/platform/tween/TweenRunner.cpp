/*
 * Steps tweens and timed calls, both kept as entries that differ only in which callbacks are set.
 * Advance hands each live entry to Run, which uses up the delay, splits elapsed time into cycles
 * and calls back. Callbacks may re-enter the runner, so while `advancing` is set new entries go to
 * `started` and cancelled ones are only marked. Once the walk is over, Advance erases dead entries
 * and appends the new ones, which keeps start order.
 */
#include "platform/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Servarium.h"

namespace Tallgrass::Tweening {

int TweenRunner::Start(const TweenOptions& options, StepAction onStep, Action onComplete) {
    Entry entry;
    entry.options = options;
    entry.onStep = std::move(onStep);
    entry.onComplete = std::move(onComplete);
    return Add(std::move(entry));
}

int TweenRunner::DelayedCall(float interval, int repeat, Action action, const void* target) {
    return Every(TweenOptions().On(target).Over(interval).Looping(repeat), std::move(action));
}

int TweenRunner::Every(const TweenOptions& options, Action action) {
    Entry entry;
    entry.options = options;
    entry.onCycleEnd = std::move(action);
    return Add(std::move(entry));
}

int TweenRunner::Add(Entry entry) {
    entry.id = nextId;
    nextId = nextId == std::numeric_limits<int>::max() ? 1 : nextId + 1;  // ids stay positive
    entry.delayLeft = entry.options.delay;
    // Growing `active` during Advance could reallocate it and leave the reference held by Run
    // dangling, hence the second list.
    const int id = entry.id;
    (advancing ? started : active).push_back(std::move(entry));
    return id;
}

template <typename Fn>
void TweenRunner::ForEachLive(Fn fn) {
    for (auto* list : {&active, &started})
        for (Entry& entry : *list)
            if (!entry.cancelled && !entry.finished) fn(entry);
}

void TweenRunner::Cancel(int id) {
    ForEachLive([id](Entry& entry) {
        if (entry.id == id) entry.cancelled = true;
    });
    // During Advance the entry may be the one whose callback is running, so it is only marked here
    // and erased when the walk ends.
    if (!advancing) std::erase_if(active, [](const Entry& e) { return e.cancelled; });
}

void TweenRunner::CancelAll(const void* target) {
    // Null is the key of every tween without an owner; matching it would cancel unrelated ones.
    if (!target) return;
    ForEachLive([target](Entry& entry) {
        if (entry.options.target == target) entry.cancelled = true;
    });
    if (!advancing) std::erase_if(active, [](const Entry& e) { return e.cancelled; });
}

bool TweenRunner::IsRunning(int id) const {
    for (const auto* list : {&active, &started})
        for (const Entry& entry : *list)
            if (entry.id == id) return !entry.cancelled && !entry.finished;
    return false;
}

int TweenRunner::CountOn(const void* target) const {
    int count = 0;
    for (const auto* list : {&active, &started})
        for (const Entry& entry : *list)
            if (!entry.cancelled && !entry.finished && entry.options.target == target) ++count;
    return count;
}

bool TweenRunner::AnyMoving() const {
    for (const auto* list : {&active, &started})
        for (const Entry& entry : *list)
            if (!entry.cancelled && !entry.finished && entry.onStep && entry.delayLeft <= 0.f && !Held(entry))
                return true;
    return false;
}

std::size_t TweenRunner::Count() const {
    std::size_t count = 0;
    for (const auto* list : {&active, &started})
        for (const Entry& entry : *list)
            if (!entry.cancelled && !entry.finished) ++count;
    return count;
}

void TweenRunner::Advance(float deltaTime) {
    // A callback that calls Advance gets no nested step.
    if (advancing) return;
    advancing = true;
    // `active` does not grow while we walk it: new tweens wait in `started`.
    for (std::size_t i = 0; i < active.size(); ++i) {
        Entry& entry = active[i];
        if (!entry.cancelled && !entry.finished) Run(entry, deltaTime);
    }
    std::erase_if(active, [](const Entry& e) { return e.cancelled || e.finished; });
    for (Entry& entry : started)
        if (!entry.cancelled) active.push_back(std::move(entry));
    started.clear();
    advancing = false;
}

float TweenRunner::Progress(const Entry& entry, int cycle, float fraction) const {
    // The flip comes before the easing, so the way back retraces the same curve: cycle 1 at
    // fraction 0.25 gives ease(0.75).
    const bool backwards = entry.options.loopType == LoopType::PingPong && cycle % 2 == 1;
    const float p = backwards ? 1.f - fraction : fraction;
    return entry.options.ease ? entry.options.ease(p) : p;
}

// Back to the start pose once; the delay, if any, is waited again when motion returns. A
// tween still in its delay has moved nothing and is left where it is.
void TweenRunner::Rest(Entry& e) {
    if (e.resting) return;
    e.resting = true;
    // Must be read before the delay is refilled on the next line.
    const bool moved = e.delayLeft <= 0.f;
    e.delayLeft = e.options.delay;
    e.elapsed = 0.f;
    e.cyclesDone = 0;
    if (moved && e.onStep) e.onStep(Progress(e, 0, 0.f));
}

void TweenRunner::Run(Entry& e, float deltaTime) {
    if (Held(e)) return Rest(e);
    e.resting = false;
    if (e.delayLeft > 0.f) {
        e.delayLeft -= deltaTime;
        if (e.delayLeft > 0.f) return;
        // The part of the frame beyond the delay counts as motion: 0.1 s left and a 0.25 s frame
        // give 0.15 s.
        deltaTime = -e.delayLeft;
        e.delayLeft = 0.f;
    }
    const float duration = e.options.duration;
    const int loops = e.options.loops;
    const bool endless = loops < 0;
    // Zero loops count as one cycle.
    const int lastCycle = std::max(loops, 1) - 1;
    e.elapsed += deltaTime;

    // Whole cycles that call nobody are skipped two at a time, which keeps a
    // ping-pong's direction; a long frame then costs nothing.
    if (duration > 0.f && !e.onCycleEnd && e.elapsed >= 2.f * duration) {
        double pairs = std::floor(e.elapsed / (2.0 * duration));
        // A finite tween must keep its last cycle for the loop below, which completes it. With
        // duration 1, 5 loops and 7.5 s elapsed, 3 pairs fit but only 2 are skipped, leaving cycle
        // 4 and 3.5 s.
        if (!endless) pairs = std::min(pairs, static_cast<double>(std::max(0, (lastCycle - e.cyclesDone) / 2)));
        e.elapsed -= static_cast<float>(pairs * 2.0 * duration);
        if (!endless) e.cyclesDone += 2 * static_cast<int>(pairs);
    }

    // One pass per finished cycle, so a 0.5 s interval with 1.6 s elapsed calls its action three
    // times in this frame.
    while (duration <= 0.f || e.elapsed >= duration) {
        e.elapsed = duration > 0.f ? e.elapsed - duration : 0.f;
        const int cycle = e.cyclesDone;
        // Endless tweens only need the parity of the cycle count.
        e.cyclesDone = endless ? (cycle + 1) % 2 : cycle + 1;
        if (e.onCycleEnd) {
            e.onCycleEnd();
            // The callback may have cancelled this very entry, after which nothing more of it may
            // be called.
            if (e.cancelled) return;
        }
        if (!endless && cycle >= lastCycle) {
            if (e.onStep) {
                // Lands exactly on the end of the last cycle, however far the frame overshot. For
                // a ping-pong with an even number of loops that is the start value.
                e.onStep(Progress(e, cycle, 1.f));
                if (e.cancelled) return;
            }
            // Set before onComplete, so that inside it IsRunning and the counts already treat this
            // tween as over.
            e.finished = true;
            if (e.onComplete) e.onComplete();
            return;
        }
        if (duration <= 0.f) return;  // an empty cycle ends once per frame
    }
    // The duration is above zero here, because an entry without one has returned inside the loop.
    if (e.onStep) e.onStep(Progress(e, e.cyclesDone, e.elapsed / duration));
}

bool IsMotionReduced() {
    const auto* runner = Servarium::RequestIfRegistered<TweenRunner>();
    return runner && runner->ReduceMotion();
}

}  // namespace Tallgrass::Tweening
