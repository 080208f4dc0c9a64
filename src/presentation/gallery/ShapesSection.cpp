/*
 * Draws a fixed set of vector shapes straight through the graphics interface, scaled to whatever
 * rectangle the card gives it. A single graphic component does all the drawing and keeps no state
 * between frames, so the section only has to create an object, stretch it and attach the
 * component.
 */
#include <algorithm>

#include "platform/render/Graphics.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "presentation/gallery/Gallery.h"
#include "presentation/gallery/GalleryStyle.h"

namespace Tallgrass::Presentation::Gallery {

using namespace Engine;

namespace {

// Draws the engine's shapes: rounded rectangles, circles, rings, lines and a pie.
class ShapesDemo : public Graphic {
public:
    void Draw(UIDrawContext& context, const Rect& r) const override {
        Graphics& g = context.graphics;
        const float a = context.alpha;
        // One unit fits five times across and 2.6 times down, so the tighter side decides and
        // circles stay round. A 500 x 260 area gives 100, and 500 x 130 gives 50.
        const float unit = std::min(r.width / 5, r.height / 2.6f);
        const float midY = r.y + r.height * 0.62f;
        g.FillRoundedRect({r.x + unit * 0.2f, midY - unit * 0.5f, unit * 1.3f, unit}, unit * 0.25f, Style::Pumpkin.WithAlpha(a));
        g.StrokeRoundedRect({r.x + unit * 0.2f, midY - unit * 0.5f, unit * 1.3f, unit}, unit * 0.25f, 5, Style::DarkWood.WithAlpha(a));
        g.FillCircle({r.x + unit * 2.3f, midY}, unit * 0.5f, Style::Water.WithAlpha(a));
        g.StrokeCircle({r.x + unit * 2.3f, midY}, unit * 0.5f, 5, Style::Ink.WithAlpha(a));
        g.FillPie({r.x + unit * 3.6f, midY}, unit * 0.5f, 0, 0.7f, Style::Berry.WithAlpha(a));
        for (int i = 0; i < 6; ++i) {
            // The last stroke starts at 0.3 + 5 x 0.8 = 4.3 units and ends at 4.8, inside the
            // five-unit width.
            const float x = r.x + unit * 0.3f + static_cast<float>(i) * unit * 0.8f;
            g.Line({x, r.y + unit * 0.25f}, {x + unit * 0.5f, r.y + unit * 0.75f}, 6, Style::DarkGrass.WithAlpha(a));
        }
        g.Line({r.x + unit * 0.2f, r.y + unit * 0.15f}, {r.XMax() - unit * 0.2f, r.y + unit * 0.15f}, 4, Style::Wood.WithAlpha(a));
    }
};

}  // namespace

GallerySection ShapesSection() {
    return {"Shapes", "Shapes", [](SceneObject& body, GalleryContext&) {
                SceneObject& canvas = CreateUIObject(body, "ShapesDemo");
                Stretch(canvas);
                // The drawing takes no part in pointer hits, so it cannot block anything beneath
                // it.
                canvas.AddComponent<ShapesDemo>().raycastTarget = false;
            }};
}

}  // namespace Tallgrass::Presentation::Gallery
