#pragma once

// Image: a sprite (or a plain rounded panel when it has none) tinted by `color`, with an
// optional fill: horizontal (from the left) or radial (a clockwise sweep from the top),
// `fillAmount` from 0 to 1, for progress bars and cool-down overlays.

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace Tallgrass::Engine {

enum class FillMethod { None, Horizontal, Radial360 };

class Image : public Graphic {
public:
    SpritePtr sprite;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    // Plain panels (no sprite): corner radius in canvas units, and an optional border.
    float cornerRadius = 0;
    float borderWidth = 0;
    Color borderColor = Color::Clear();
    // Keep the sprite's aspect inside the rectangle.
    bool preserveAspect = true;

    void Draw(UIDrawContext& context, const Rect& screenRect) const override;
    std::optional<Rect> Reach(const Rect& screenRect) const override;
    bool ShowsSomething() const override;
};

}  // namespace Tallgrass::Engine
