#pragma once

// The pointer event stream: what the mouse and the fingers did this frame, in logical
// screen space (1080 x 1920, origin bottom-left, y up). The mouse is pointer 0 (left
// button only); fingers get ids from 1 in the order they touch down. A pointer moves
// only while pressed; Cancelled ends a press that will never be released (focus lost).

#include "platform/math/Vector2.h"

namespace Tallgrass::Engine {

enum class PointerPhase { Pressed, Moved, Released, Cancelled };

struct PointerEvent {
    int id = 0;
    PointerPhase phase = PointerPhase::Pressed;
    Vector2 position;          // screen space
    Vector2 previousPosition;  // screen space; equals position on press
};

// The mouse wheel: `delta.y` > 0 scrolls up (towards the top of a list).
struct WheelEvent {
    Vector2 delta;
    Vector2 position;  // where the mouse is, screen space
};

}  // namespace Tallgrass::Engine
