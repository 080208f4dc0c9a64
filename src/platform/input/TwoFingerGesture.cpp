/*
 * Follows two pointers through a small state machine and reports their changing spread as ratios
 * between successive steps. A press with two pointers down arms it, the first move of either
 * starts the pinch, and a lift ends it. The wheel bypasses the states and raises start, step and
 * completion in one go.
 */
#include "platform/input/TwoFingerGesture.h"

#include <algorithm>

namespace Tallgrass::Engine {
namespace {

// Below this spread, in screen units, two fingers are one point and give no ratio.
constexpr float MinimumSpread = 1e-3f;

const Pointer* Find(const PointerList& pointers, int id) {
    auto it = std::find_if(pointers.begin(), pointers.end(), [id](const Pointer& p) { return p.Id == id; });
    return it == pointers.end() ? nullptr : &*it;
}

Vector2 Centre(Vector2 a, Vector2 b) { return (a + b) * 0.5f; }

}  // namespace

void TwoFingerGesture::PointersPressed(const PointerList&, const PointerList& down) {
    if (state != State::Idle || down.size() < 2) return;
    state = State::Possible;
    firstId = down[0].Id;
    secondId = down[1].Id;
    first = down[0].Position;
    second = down[1].Position;
    spread = Vector2::Distance(first, second);
}

void TwoFingerGesture::PointersMoved(const PointerList& moved, const PointerList&) {
    if (state != State::Possible && state != State::Active) return;
    const Pointer* a = Find(moved, firstId);
    const Pointer* b = Find(moved, secondId);
    // A batch that moves only other fingers gives no step.
    if (!a && !b) return;
    if (a) first = a->Position;
    if (b) second = b->Position;
    const float now = Vector2::Distance(first, second);
    // Ratios multiply up over the pinch: a spread going 100, 120, 150 gives 1.2 and then 1.25,
    // together 1.5.
    PinchStep step{Centre(first, second), spread > MinimumSpread && now > MinimumSpread ? now / spread : 1.0f};
    // A spread too small to divide by is not stored. Going 100, 0, 50 gives 1 and then 0.5, so the
    // total stays right.
    if (now > MinimumSpread) spread = now;
    if (state == State::Possible) {
        // Set before the event, so IsActive is already true for its listeners.
        state = State::Active;
        TransformStarted.Raise(step);
    }
    Transformed.Raise(step);
}

void TwoFingerGesture::PointersReleased(const PointerList& released, const PointerList& down) {
    const bool allLifted = down.empty();
    if (state == State::Possible || state == State::Active) {
        if (Find(released, firstId) || Find(released, secondId)) Finish(allLifted);
        return;
    }
    if (state == State::Spent && allLifted) state = State::Idle;
}

void TwoFingerGesture::Wheel(Vector2 position, float scaleChange) {
    if (state == State::Active) return;
    const PinchStep step{position, scaleChange, true};
    TransformStarted.Raise(step);
    Transformed.Raise(step);
    TransformCompleted.Raise(step);
}

void TwoFingerGesture::Finish(bool allLifted) {
    const bool wasActive = state == State::Active;
    // With a finger still down the gesture waits in Spent, and PointersReleased frees it once
    // `down` is empty.
    state = allLifted ? State::Idle : State::Spent;
    // A pair that never moved raised no start, so it gets no completion either.
    if (wasActive) TransformCompleted.Raise(PinchStep{Centre(first, second), 1.0f});
}

}  // namespace Tallgrass::Engine
