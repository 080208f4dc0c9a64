/*
 * Draws a focus ring as two strokes, a wide ink one and a narrower water-coloured one on top, with
 * sizes scaled from canvas units to the screen.
 */
#include "presentation/widgets/FocusRing.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Graphics.h"
#include "presentation/widgets/Style.h"

namespace Tallgrass::Presentation::Widgets {
namespace {

// The ink lines either side of the blue band, canvas units.
constexpr float EdgeWidth = 3;

}  // namespace

void FocusRing::Draw(Engine::UIDrawContext& context, const Engine::Rect& screenRect) const {
    const float alpha = context.alpha * color.a;
    if (alpha <= 0.001f) return;
    const float side = std::min(screenRect.width, screenRect.height);
    // Sides less than 1 apart count as square, which leaves room for rounding; half the side as
    // radius then gives a circle.
    const bool round = std::fabs(screenRect.width - screenRect.height) < 1;
    const float radius = round ? side / 2 : std::min(cornerRadius * context.scale, side / 2);
    const float width = Width * context.scale;
    const float edge = EdgeWidth * context.scale;
    const Engine::Rect band{screenRect.x + edge, screenRect.y + edge, screenRect.width - 2 * edge,
                            screenRect.height - 2 * edge};
    Engine::Graphics& g = context.graphics;
    if (clipped) g.PushClip(clip);
    g.StrokeRoundedRect(screenRect, radius, width, Style::Ink.WithAlpha(alpha));
    // At scale 1 the band starts 3 in and is 10 wide over ink 16 wide, leaving 3 of ink on either
    // side.
    g.StrokeRoundedRect(band, std::max(0.0f, radius - edge), width - 2 * edge, Style::Water.WithAlpha(alpha));
    if (clipped) g.PopClip();
}

}  // namespace Tallgrass::Presentation::Widgets
