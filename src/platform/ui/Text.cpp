/*
 * Multiplies the style, graphic and state colours into one tint before handing the string to the
 * graphics.
 */
#include "platform/ui/Text.h"

#include "platform/render/Graphics.h"

namespace Tallgrass::Engine {

bool Text::ShowsSomething() const { return !text.empty() && (style.color * color * stateTint).a > 0.001f; }

void Text::Draw(UIDrawContext& context, const Rect& screenRect) const {
    TextStyle drawn = style;
    drawn.color = style.color * color * stateTint;
    drawn.color.a *= context.alpha;
    drawn.outlineColor.a *= color.a;
    // Tested after the canvas alpha is applied; the outline is skipped along with the fill.
    if (drawn.color.a <= 0.001f) return;
    context.graphics.DrawText(text, screenRect, drawn, context.scale, context.canvasScale);
}

}  // namespace Tallgrass::Engine
