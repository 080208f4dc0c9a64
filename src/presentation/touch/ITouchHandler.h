#pragma once

#include "platform/math/Vector2.h"

namespace Tallgrass::Presentation::Touch {

// Declared for completeness; nothing calls it.
class ITouchHandler {
public:
    virtual ~ITouchHandler() = default;
    virtual void OnTouch(Tallgrass::Engine::Vector2 screenPos) = 0;
};

}  // namespace Tallgrass::Presentation::Touch
