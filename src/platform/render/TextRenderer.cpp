#include "platform/render/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Graphics.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Tallgrass::Engine {

std::optional<Rect> TextRenderer::ScreenBounds(const Camera& camera) const {
    if (text.empty()) return std::nullopt;
    const Transform& t = GetTransform();
    const Vector3 position = t.Position();
    Vector3 p = camera.WorldToScreenPoint(position);
    if (p.z < camera.nearClipPlane || p.z > camera.farClipPlane) return std::nullopt;
    p.y += position.y * camera.PixelsPerUnit();
    const Vector3 scale = t.LossyScale();
    const float height = style.fontSize * std::fabs(scale.y) * camera.PixelsPerUnit();
    // Wide enough for any amount the farm shows; the text is centred in it.
    const float width = height * 0.62f * static_cast<float>(text.size() + 1) * std::fabs(scale.x / (scale.y != 0 ? scale.y : 1));
    return Rect{p.x - width / 2, p.y - height / 2, width, height * 1.3f};
}

float TextRenderer::ScreenReach(const Camera& camera, Vector3 position) const {
    // Glyphs and their outline: generously more than the box the text is centred in.
    const float height = style.fontSize * GetTransform().ScaleBound() * camera.PixelsPerUnit();
    return std::fabs(position.y) * camera.PixelsPerUnit() + height * static_cast<float>(text.size() + 2) * 2 +
           style.outlineWidth * 2 + 4;
}

void TextRenderer::Draw(Graphics& graphics, const Camera& camera) const {
    const auto bounds = ScreenBounds(camera);
    if (!bounds || style.color.a <= 0 || !camera.IsOnScreen(*bounds)) return;
    const Vector3 scale = GetTransform().LossyScale();
    // Whole steps of pixel size, so a text that shrinks as it rises is rasterised a few
    // times, not at every frame.
    const float pixels = std::max(8.0f, std::round(style.fontSize * std::fabs(scale.y) * camera.PixelsPerUnit() / 4) * 4);
    TextStyle scaled = style;
    scaled.wrap = false;
    scaled.fontSize = 1;
    scaled.outlineWidth = style.outlineWidth / pixels;
    // The player's text size makes the amount larger: its box grows with it, about its centre.
    const float grow = graphics.TextScale();
    const Vector2 centre = bounds->Center();
    const Rect box{centre.x - bounds->width * grow / 2, centre.y - bounds->height * grow / 2, bounds->width * grow,
                   bounds->height * grow};
    graphics.DrawText(text, box, scaled, pixels);
}

}  // namespace Tallgrass::Engine
