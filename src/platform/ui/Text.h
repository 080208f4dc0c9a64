#pragma once

// Text: a UTF-8 string drawn in Quicksand inside its rectangle, wrapped and aligned, with
// an optional outline (style.outlineWidth). `style.color` is the text colour; the
// Graphic's `color` tints it further (alpha fades). Lines break between words, in canvas
// units (the same at every window size); a text too large for its rectangle shrinks to
// fit it (Graphics::DrawText).

#include <string>

#include "platform/render/TextStyle.h"
#include "platform/ui/Graphic.h"

namespace Tallgrass::Engine {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    explicit Text(std::string value, float fontSize = 48) : text(std::move(value)) {
        raycastTarget = false;
        style.fontSize = fontSize;
    }

    std::string text;
    TextStyle style;

    void Draw(UIDrawContext& context, const Rect& screenRect) const override;
    bool ShowsSomething() const override;
};

}  // namespace Tallgrass::Engine
