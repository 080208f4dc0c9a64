/*
 * Draws a tinted sprite or, without one, a plain rounded panel, each with an optional partial
 * fill. Draw settles tint and fill amount first and leaves early when nothing would show; after
 * that the panel and sprite paths are separate. The rectangle arrives in screen pixels, while
 * corner radius and border width are in canvas units and are scaled here.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/render/Graphics.h"
#include "platform/scene/SceneObject.h"

namespace Tallgrass::Engine {

bool Image::ShowsSomething() const {
    const float amount = fillMethod == FillMethod::None ? 1.0f : fillAmount;
    return (color * stateTint).a > 0.001f && amount > 0;
}

std::optional<Rect> Image::Reach(const Rect& screenRect) const {
    // A negative size gives no usable bound, so the image counts as unknown and is not skipped.
    if (screenRect.width < 0 || screenRect.height < 0) return std::nullopt;
    // A turned sprite reaches out to its diagonal and a picture is at most its box: a
    // margin of the larger side all round holds both, with room to spare.
    const float margin = std::max(screenRect.width, screenRect.height);
    // A 100 x 40 box at the origin gets a margin of 100 and becomes {-100, -100, 300, 240}.
    return Rect{screenRect.x - margin, screenRect.y - margin, screenRect.width + 2 * margin, screenRect.height + 2 * margin};
}

void Image::Draw(UIDrawContext& context, const Rect& screenRect) const {
    Color tint = color * stateTint;
    tint.a *= context.alpha;
    if (tint.a <= 0.001f) return;
    Graphics& g = context.graphics;
    const float amount = fillMethod == FillMethod::None ? 1.0f : std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (!sprite) {
        const float radius = cornerRadius * context.scale;
        if (fillMethod == FillMethod::Radial360 && amount < 1) {
            // A panel rounded into a disc sweeps as a disc (round cool-down overlays).
            const float side = std::min(screenRect.width, screenRect.height);
            // Half a pixel of slack absorbs rounding: an 80 x 80 panel counts as a disc from
            // radius 39.5.
            if (radius >= side / 2 - 0.5f)
                g.FillPie(screenRect.Center(), side / 2, 0, amount, tint);
            else
                g.FillRadial(screenRect, tint, amount);
            return;
        }
        Rect r = screenRect;
        if (fillMethod == FillMethod::Horizontal && amount < 1) {
            // Clipping the full panel keeps its left corners round and cuts the fill straight: 200
            // wide at 0.25 shows the first 50 pixels. Narrowing the rectangle would reshape the
            // corners instead.
            g.PushClip({r.x, r.y, r.width * amount, r.height});
            g.FillRoundedRect(r, radius, tint);
            g.PopClip();
        } else {
            if (borderWidth > 0 && borderColor.a > 0) {
                const float b = borderWidth * context.scale;
                // The border is a full-size panel with the fill laid over it, inset by `b`. Taking
                // `b` off the radius keeps the curves parallel: 12 with a border of 3 leaves 9.
                g.FillRoundedRect(r, radius, borderColor.WithAlpha(borderColor.a * context.alpha));
                r = {r.x + b, r.y + b, r.width - 2 * b, r.height - 2 * b};
                g.FillRoundedRect(r, std::max(0.0f, radius - b), tint);
            } else {
                g.FillRoundedRect(r, radius, tint);
            }
        }
        return;
    }
    Rect r = screenRect;
    if (preserveAspect && sprite->height > 0 && r.height > 0) {
        const float aspect = sprite->width / sprite->height;
        // A box wider than the sprite's aspect limits the height, otherwise the width does. A 200
        // x 100 sprite in a 300 x 100 box is drawn 200 wide, moved in by 50; in 100 x 100 it is 50
        // high, moved by 25.
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r = {r.x + (r.width - w) / 2, r.y, w, r.height};
        } else {
            const float h = r.width / aspect;
            r = {r.x, r.y + (r.height - h) / 2, r.width, h};
        }
    }
    // Only the turn about z is used, and the radial fill takes no angle.
    const float angle = GetTransform().localRotation.EulerAngles().z;
    switch (fillMethod) {
        case FillMethod::None: g.DrawSprite(*sprite, r, tint, angle); break;
        case FillMethod::Horizontal: g.DrawSpriteHorizontalFill(*sprite, r, tint, amount, angle); break;
        case FillMethod::Radial360: g.DrawSpriteRadialFill(*sprite, r, tint, amount); break;
    }
}

}  // namespace Tallgrass::Engine
