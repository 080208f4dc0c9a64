#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/render/Graphics.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Tallgrass::Engine {

std::optional<Rect> SpriteRenderer::ScreenBounds(const Camera& camera) const {
    if (!sprite) return std::nullopt;
    const Transform& t = GetTransform();
    const Vector3 p = camera.WorldToScreenPoint(t.Position());
    if (p.z < camera.nearClipPlane || p.z > camera.farClipPlane) return std::nullopt;
    const Vector3 scale = t.LossyScale();
    const float height = size * std::fabs(scale.y) * camera.PixelsPerUnit();
    const float width = height * (sprite->height > 0 ? sprite->width / sprite->height : 1) * std::fabs(scale.x / (scale.y != 0 ? scale.y : 1));
    return Rect{p.x - width * pivot.x, p.y - height * pivot.y, width, height};
}

void SpriteRenderer::Draw(Graphics& graphics, const Camera& camera) const {
    const auto bounds = ScreenBounds(camera);
    if (!bounds || !camera.IsOnScreen(*bounds)) return;
    graphics.DrawSprite(*sprite, *bounds, color, GetTransform().localRotation.EulerAngles().z);
}

}  // namespace Tallgrass::Engine
