#include "platform/render/Renderer.h"

#include "platform/scene/Camera.h"

namespace Tallgrass::Engine {

bool Renderer::IsVisibleFrom(const Camera& camera) const {
    if (!IsActiveAndEnabled() || !camera.IsActiveAndEnabled()) return false;
    const auto bounds = ScreenBounds(camera);
    return bounds && camera.IsOnScreen(*bounds);
}

}  // namespace Tallgrass::Engine
