#pragma once

#include "core/Event.h"
#include "platform/input/Gesture.h"

namespace Tallgrass::Engine {

struct PinchStep {
    // The point between the two fingers.
    Vector2 ScreenPosition;
    // Finger spread now over the spread at the previous step: above 1 when the
    // fingers move apart.
    float ScaleChange = 1;
    // The mouse wheel, not fingers: the point under the mouse is meant to stay put.
    bool FromWheel = false;
};

// The two-finger pinch. It follows the first two fingers of a touch, starts when one
// of them first moves and completes when either lifts; a third finger is ignored.
// After it completes, no new pinch starts until every finger has lifted.
class TwoFingerGesture : public Gesture {
public:
    Event<const PinchStep&> TransformStarted;
    Event<const PinchStep&> Transformed;
    Event<const PinchStep&> TransformCompleted;

    bool IsActive() const { return state == State::Active; }

    void PointersPressed(const PointerList& pressed, const PointerList& down) override;
    void PointersMoved(const PointerList& moved, const PointerList& down) override;
    void PointersReleased(const PointerList& released, const PointerList& down) override;

    // One whole pinch at once, about the mouse; ignored while fingers are pinching.
    void Wheel(Vector2 position, float scaleChange) override;

private:
    enum class State { Idle, Possible, Active, Spent };

    void Finish(bool allLifted);

    State state = State::Idle;
    int firstId = 0;
    int secondId = 0;
    Vector2 first;
    Vector2 second;
    float spread = 0;
};

}  // namespace Tallgrass::Engine
