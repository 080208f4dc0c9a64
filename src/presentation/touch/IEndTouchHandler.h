#pragma once

#include "platform/math/Vector2.h"

namespace Tallgrass::Presentation::Touch {

// Told when a finger lifts over its object; whether that was a tap is its own call
// (a drag or a pinch of the camera also ends with a lift).
class IEndTouchHandler {
public:
    virtual ~IEndTouchHandler() = default;
    virtual void OnTouchEnded(Tallgrass::Engine::Vector2 screenPos) = 0;
};

}  // namespace Tallgrass::Presentation::Touch
