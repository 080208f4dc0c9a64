#pragma once

#include "core/Event.h"
#include "platform/input/Gesture.h"

namespace Tallgrass::Engine {

struct DragStep {
    Vector2 ScreenPosition;
    Vector2 PreviousScreenPosition;
};

// The one-finger drag. It starts when the only finger down first moves, follows that
// finger and completes when it lifts. A second finger ends it, and no new drag starts
// until every finger has lifted: a finger left over from a pinch never drags.
class ScreenTransformGesture : public Gesture {
public:
    // Carries the press point as both positions, so "where did the drag start" is the
    // point the finger went down on.
    Event<const DragStep&> TransformStarted;
    Event<const DragStep&> Transformed;
    Event<const DragStep&> TransformCompleted;

    bool IsActive() const { return state == State::Active; }

    void PointersPressed(const PointerList& pressed, const PointerList& down) override;
    void PointersMoved(const PointerList& moved, const PointerList& down) override;
    void PointersReleased(const PointerList& released, const PointerList& down) override;

private:
    enum class State { Idle, Possible, Active, Spent };

    void MoveTo(Vector2 position);
    void Finish(bool allLifted);

    State state = State::Idle;
    int pointerId = 0;
    Vector2 pressPosition;
    Vector2 position;
    Vector2 previousPosition;
};

}  // namespace Tallgrass::Engine
