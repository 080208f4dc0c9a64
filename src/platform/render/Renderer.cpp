/*
 * Supplies the default reach, and a visibility test that computes bounds only once both components
 * are active and enabled.
 */
#include "platform/render/Renderer.h"

#include <limits>

#include "platform/scene/Camera.h"

namespace Tallgrass::Engine {

// Infinity fails every off-screen comparison in DrawWorld, so the renderer is kept.
float Renderer::ScreenReach(const Camera&, Vector3) const { return std::numeric_limits<float>::infinity(); }

bool Renderer::IsVisibleFrom(const Camera& camera) const {
    if (!IsActiveAndEnabled() || !camera.IsActiveAndEnabled()) return false;
    const auto bounds = ScreenBounds(camera);
    return bounds && camera.IsOnScreen(*bounds);
}

}  // namespace Tallgrass::Engine
