#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/render/Graphics.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Tallgrass::Engine {

float SpriteRenderer::FacingFactor() const {
    const Vector3 forward = GetTransform().Rotation() * Vector3::Forward();
    const float flat = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    return flat > 1e-6f ? forward.z / flat : 1.0f;
}

std::optional<Rect> SpriteRenderer::ScreenBounds(const Camera& camera) const {
    if (!sprite) return std::nullopt;
    const Transform& t = GetTransform();
    const Vector3 position = t.Position();
    Vector3 p = camera.WorldToScreenPoint(position);
    if (p.z < camera.nearClipPlane || p.z > camera.farClipPlane) return std::nullopt;
    p.y += position.y * camera.PixelsPerUnit();
    const Vector3 scale = t.LossyScale();
    const float height = size * std::fabs(scale.y) * camera.PixelsPerUnit();
    const float aspect = sprite->height > 0 ? sprite->width / sprite->height : 1;
    const float width = height * aspect * std::fabs(scale.x / (scale.y != 0 ? scale.y : 1)) * std::fabs(FacingFactor());
    return Rect{p.x - width * pivot.x, p.y - height * pivot.y, width, height};
}

void SpriteRenderer::Draw(Graphics& graphics, const Camera& camera) const {
    const auto bounds = ScreenBounds(camera);
    if (!bounds || bounds->width <= 0 || !camera.IsOnScreen(*bounds)) return;
    graphics.DrawSprite(*sprite, *bounds, color, GetTransform().localRotation.EulerAngles().z, FacingFactor() < 0);
}

}  // namespace Tallgrass::Engine
