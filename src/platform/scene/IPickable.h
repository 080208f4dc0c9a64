#pragma once

// IPickable: a component that can be tapped in the world (a collider). The script's `ui`
// listing and `click PATH` use it to find tappable scene objects and where they are on
// screen; the touch code adds the ray tests.

#include <optional>

#include "platform/math/Rect.h"

namespace Tallgrass::Engine {

class Camera;

class IPickable {
public:
    virtual ~IPickable() = default;
    // The object's bounds on screen (logical screen space) seen through `camera`, or
    // nothing when it cannot be seen.
    virtual std::optional<Rect> ScreenBounds(const Camera& camera) const = 0;
};

}  // namespace Tallgrass::Engine
