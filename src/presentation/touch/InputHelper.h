#pragma once

#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui/UIRaycast.h"

namespace Tallgrass::Helpers {

// Keeps touches meant for the panels away from the scene.
class InputHelper {
public:
    // True when a UI element of the touch manager's UI lies under the point. Queries
    // share one result list and must not overlap.
    static bool IsPointerOverUIObject(Engine::Vector2 screenPos);

private:
    static std::vector<Engine::UIRaycastResult> results;
};

}  // namespace Tallgrass::Helpers
