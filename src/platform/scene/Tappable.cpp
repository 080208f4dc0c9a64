#include "platform/scene/Tappable.h"

#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace Tallgrass::Engine {

std::optional<Rect> Tappable::ScreenBounds(const Camera& camera) const {
    // Its own drawing, else the first of its parts that is drawn (an animal's body).
    for (const Renderer* renderer : Object().GetComponentsInChildren<Renderer>())
        if (renderer->IsActiveAndEnabled()) return renderer->ScreenBounds(camera);
    return std::nullopt;
}

}  // namespace Tallgrass::Engine
