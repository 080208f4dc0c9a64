#pragma once

#include "platform/math/Vector2.h"

namespace Tallgrass::Presentation::Touch {

// Told when a finger goes down on its object.
class IBeginTouchHandler {
public:
    virtual ~IBeginTouchHandler() = default;
    virtual void OnTouchBegan(Tallgrass::Engine::Vector2 screenPos) = 0;
};

}  // namespace Tallgrass::Presentation::Touch
