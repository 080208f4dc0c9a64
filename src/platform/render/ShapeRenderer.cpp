/*
 * Projects the shape's four ground corners, takes the upright rectangle around them and fills
 * that. A border is the full shape in the border colour with a smaller one in the fill colour on
 * top. ScreenReach is the cheap bound for early culling; Draw tests the actual rectangle again.
 */
#include "platform/render/ShapeRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Graphics.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Tallgrass::Engine {

std::optional<Rect> ShapeRenderer::ScreenBounds(const Camera& camera) const {
    const Transform& t = GetTransform();
    const Vector3 corners[4] = {{-size.x / 2, 0, -size.y / 2}, {size.x / 2, 0, -size.y / 2},
                                {size.x / 2, 0, size.y / 2}, {-size.x / 2, 0, size.y / 2}};
    const Camera::Projection& projection = camera.CurrentProjection();
    Vector3 base;
    // When this succeeds, adding the corner to `base` is enough and no matrix is fetched.
    const bool plain = t.PlainPosition(base);
    const Matrix4 toWorld = plain ? Matrix4::Identity() : t.LocalToWorld();
    Vector2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
    for (const Vector3& c : corners) {
        const Vector3 p = projection.WorldToScreenPoint(plain ? base + c : toWorld.MultiplyPoint(c));
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return Rect::FromMinMax(mn, mx);
}

// A 10 x 10 shape with scale bound 1 at 20 pixels per unit reaches 7.07 * 20 * 1.01 + 4, about 147
// pixels.
float ShapeRenderer::ScreenReach(const Camera& camera, Vector3) const {
    // The corners lie half a diagonal from the middle; a pixel more for the soft edge.
    return std::hypot(size.x, size.y) / 2 * GetTransform().ScaleBound() * camera.PixelsPerUnit() * 1.01f + 4;
}

void ShapeRenderer::Draw(Graphics& graphics, const Camera& camera) const {
    const auto bounds = ScreenBounds(camera);
    if (!bounds || !camera.IsOnScreen(*bounds)) return;
    // The absolute value keeps border and corner lengths positive under a mirrored scale.
    const float ppu = camera.PixelsPerUnit() * std::fabs(GetTransform().LossyScale().x);
    const Rect r = *bounds;
    if (shape == Shape::Ellipse) {
        const float radius = std::min(r.width, r.height) / 2;
        if (borderWidth > 0) graphics.FillCircle(r.Center(), radius, borderColor);
        graphics.FillCircle(r.Center(), radius - borderWidth * ppu, color);
        return;
    }
    const float radius = cornerRadius * ppu;
    if (borderWidth > 0) {
        graphics.FillRoundedRect(r, radius, borderColor);
        const float b = borderWidth * ppu;
        // Shrinking the radius with the inset keeps the border even round the corners: radius 20
        // and border 5 leave 15. A border wider than the radius gives square inner corners.
        graphics.FillRoundedRect({r.x + b, r.y + b, r.width - 2 * b, r.height - 2 * b}, std::max(0.0f, radius - b), color);
        return;
    }
    graphics.FillRoundedRect(r, radius, color);
}

}  // namespace Tallgrass::Engine
