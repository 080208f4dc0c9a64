/*
 * Turns an object's transform into a screen rectangle and draws its sprite there. Draw takes the
 * rectangle from ScreenBounds and the mirroring from the sign of FacingFactor, whose size has
 * already narrowed the width. ScreenReach gives a looser distance for a position passed in,
 * without working out the exact rectangle.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Graphics.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Tallgrass::Engine {

float SpriteRenderer::FacingFactor() const {
    const Vector3 forward = GetTransform().Rotation() * Vector3::Forward();
    const float flat = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    // The cosine of the turn: 60 degrees gives 0.5, 180 gives -1. A forward pointing straight up
    // or down has no ground direction and counts as unturned.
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
    // `height` already holds scale.y, so dividing by it leaves scale.x: size 10 at scale (2, 0.5),
    // aspect 1 and one pixel per unit gives height 5 and width 20.
    const float width = height * aspect * std::fabs(scale.x / (scale.y != 0 ? scale.y : 1)) * std::fabs(FacingFactor());
    return Rect{p.x - width * pivot.x, p.y - height * pivot.y, width, height};
}

float SpriteRenderer::ScreenReach(const Camera& camera, Vector3 position) const {
    if (!sprite) return 0;
    const float ppu = camera.PixelsPerUnit();
    const float height = size * GetTransform().ScaleBound() * ppu;
    const float aspect = sprite->height > 0 ? sprite->width / sprite->height : 1;
    // The farther edge counts: a pivot of 0.5 gives 0.5, a pivot of 0 gives 1.
    const float across = std::max(std::fabs(pivot.x), std::fabs(1 - pivot.x)) * height * aspect;
    const float along = std::max(std::fabs(pivot.y), std::fabs(1 - pivot.y)) * height;
    // Lifted by its height above the ground; turned about its middle, which is within
    // that reach too; an emoji larger than its card.
    const float glyph = std::max(1.0f, 2 * sprite->emojiScale);
    return std::fabs(position.y) * ppu + 2 * glyph * std::hypot(across, along) * 1.01f + 4;
}

void SpriteRenderer::Draw(Graphics& graphics, const Camera& camera) const {
    const auto bounds = ScreenBounds(camera);
    if (!bounds || bounds->width <= 0 || !camera.IsOnScreen(*bounds)) return;
    graphics.DrawSprite(*sprite, *bounds, color, GetTransform().localRotation.EulerAngles().z, FacingFactor() < 0);
}

}  // namespace Tallgrass::Engine
