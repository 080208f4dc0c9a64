/*
 * Follows one pointer through press, move and lift and raises drag events from a small state
 * machine. A press makes a drag possible, the first real move makes it active, and a lift or a
 * further finger finishes it. While fingers remain down after that, the state is Spent, and new
 * presses are ignored.
 */
#include "platform/input/ScreenTransformGesture.h"

#include <algorithm>

namespace Tallgrass::Engine {
namespace {

// The result points into `pointers` and is valid only as long as that list.
const Pointer* Find(const PointerList& pointers, int id) {
    auto it = std::find_if(pointers.begin(), pointers.end(), [id](const Pointer& p) { return p.Id == id; });
    return it == pointers.end() ? nullptr : &*it;
}

}  // namespace

void ScreenTransformGesture::PointersPressed(const PointerList& pressed, const PointerList& down) {
    if (state == State::Idle) {
        if (down.size() == 1 && !pressed.empty()) {
            state = State::Possible;
            pointerId = pressed.front().Id;
            pressPosition = position = previousPosition = pressed.front().Position;
            return;
        }
        // Fingers that land together never start a drag.
        if (down.size() > 1) state = State::Spent;
        return;
    }
    if (down.size() > 1) Finish(false);
}

void ScreenTransformGesture::PointersMoved(const PointerList& moved, const PointerList&) {
    if (state != State::Possible && state != State::Active) return;
    const Pointer* pointer = Find(moved, pointerId);
    // A report without movement is ignored, so a still tap raises no events.
    if (!pointer || pointer->Position == position) return;
    if (state == State::Possible) {
        state = State::Active;
        TransformStarted.Raise(DragStep{pressPosition, pressPosition});
    }
    // The first move raises TransformStarted at the press point and then, here, the stretch away
    // from it.
    MoveTo(pointer->Position);
}

void ScreenTransformGesture::PointersReleased(const PointerList& released, const PointerList& down) {
    const bool allLifted = down.empty();
    if (state == State::Possible || state == State::Active) {
        const Pointer* pointer = Find(released, pointerId);
        if (!pointer) return;
        // A lift may land away from the last reported move; that last stretch is part
        // of the drag.
        if (state == State::Active && pointer->Position != position) MoveTo(pointer->Position);
        Finish(allLifted);
        return;
    }
    if (state == State::Spent && allLifted) state = State::Idle;
}

void ScreenTransformGesture::MoveTo(Vector2 to) {
    previousPosition = position;
    position = to;
    Transformed.Raise(DragStep{position, previousPosition});
}

void ScreenTransformGesture::Finish(bool allLifted) {
    const bool wasActive = state == State::Active;
    // The state changes before the event is raised, so IsActive is already false for its
    // subscribers. A press that never moved ends silently.
    state = allLifted ? State::Idle : State::Spent;
    if (wasActive) TransformCompleted.Raise(DragStep{position, previousPosition});
}

}  // namespace Tallgrass::Engine
