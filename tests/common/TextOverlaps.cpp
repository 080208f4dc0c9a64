/*
 * Finds texts whose letters collide with something else drawn on the same canvas. A depth-first
 * walk over the scene first flattens what is on show into one list of screen rectangles, parents
 * before children and siblings in order. That order stands for the drawing order, so a later entry
 * lies over an earlier one. Each text in the list is then compared with the other entries, leaving
 * out what an opaque panel hides.
 */
#include "common/TextOverlaps.h"

#include <algorithm>
#include <optional>

#include "platform/render/Graphics.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PageScrollView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace Tallgrass::Testing {
namespace {

using namespace Engine;

// Touching edges and anti-aliased rims are no collision.
constexpr float Slack = 2;

// One text or image on show, with its rectangle in screen pixels after clipping. The position in
// the list matters as much as the fields, since covering is decided by it.
struct Drawn {
    std::string what;
    Rect rect;
    bool text = false;
    const Canvas* canvas = nullptr;
    // A plain panel that nothing drawn before it shows through (a plank over a row).
    bool opaque = false;
};

// The slack lets a panel count as holding a rectangle that sticks out by up to 2 pixels on a side.
bool Holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack && inner.XMax() <= outer.XMax() + Slack &&
           inner.YMax() <= outer.YMax() + Slack;
}

// Hidden under a panel drawn after it.
bool Covered(const std::vector<Drawn>& drawn, std::size_t index) {
    // One single panel has to hold the whole rectangle; two panels that hide half each do not
    // count.
    for (std::size_t later = index + 1; later < drawn.size(); ++later)
        if (drawn[later].opaque && drawn[later].canvas == drawn[index].canvas && Holds(drawn[later].rect, drawn[index].rect))
            return true;
    return false;
}

// Without a clip the rectangle passes unchanged. With one, a remainder of 2 pixels or less in
// either direction counts as cut away.
std::optional<Rect> Clipped(const Rect& r, const std::optional<Rect>& clip) {
    if (!clip) return r;
    const Rect cut = r.Intersect(*clip);
    if (cut.width <= Slack || cut.height <= Slack) return std::nullopt;
    return cut;
}

// Where the letters of `text` stand in `box` (screen space), as Graphics::DrawText puts them.
Rect Letters(const Text& text, const Rect& box, float scale, Graphics& graphics) {
    // Layout works in canvas units, so the box is divided by the scale and the results multiplied
    // by it. At scale 2, a box 200 pixels wide is laid out in 100 units. With the lines' top at
    // 100, inkTop 5 and inkBottom 25, the letters reach from y 50 to y 90.
    const TextLayout layout = graphics.LayOut(text.text, text.style, {box.width / scale, box.height / scale});
    // No lines means no ink: an empty rectangle, which is too small to overlap anything.
    if (layout.lineCount == 0) return {box.Center().x, box.Center().y, 0, 0};
    const float w = layout.width * scale, lines = layout.height * scale;
    float x = box.x, top = box.YMax();
    if (text.style.horizontal == HorizontalAlign::Center) x = box.Center().x - w / 2;
    if (text.style.horizontal == HorizontalAlign::Right) x = box.XMax() - w;
    if (text.style.vertical == VerticalAlign::Middle) top = box.Center().y + lines / 2;
    if (text.style.vertical == VerticalAlign::Bottom) top = box.y + lines;
    // Screen y grows upwards; the ink is measured down from the lines' top.
    return {x, top - layout.inkBottom * scale, w, (layout.inkBottom - layout.inkTop) * scale};
}

// `canvas`, `alpha` and `clip` are passed by value, so what an object changes holds for itself and
// its descendants but not for its siblings.
void Collect(const SceneObject& object, const Canvas* canvas, float alpha, std::optional<Rect> clip, Graphics& graphics,
             std::vector<Drawn>& out) {
    if (!object.ActiveInHierarchy()) return;
    if (const auto* own = object.GetComponent<Canvas>()) {
        // A disabled canvas hides its whole subtree, nested canvases included.
        if (!own->Enabled()) return;
        canvas = own;
    }
    // Group alphas multiply down the tree: a group at 0.5 inside another at 0.5 leaves 0.25.
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) alpha *= group->alpha;
    if (alpha <= 0.01f) return;
    const auto* rt = object.GetComponent<RectTransform>();
    if (rt && canvas) {
        const Rect box = rt->ScreenRect();
        // Pixels per canvas unit: 0.5 units per pixel gives a scale of 2.
        const float scale = 1 / rt->UnitsPerScreenPixel();
        for (const auto& component : object.Components()) {
            if (!component->Enabled()) continue;
            if (const auto* text = dynamic_cast<const Text*>(component.get())) {
                if (text->text.empty() || text->color.a * text->style.color.a <= 0.01f) continue;
                if (const auto r = Clipped(Letters(*text, box, scale, graphics), clip))
                    out.push_back({object.Path() + ": \"" + text->text + "\"", *r, true, canvas});
            } else if (const auto* image = dynamic_cast<const Image*>(component.get())) {
                // A border can show even when the fill is transparent.
                const bool shows = image->color.a > 0.01f || (image->borderWidth > 0 && image->borderColor.a > 0.01f);
                if (!shows || (image->fillMethod != FillMethod::None && image->fillAmount <= 0)) continue;
                // An image with a sprite never counts as opaque, and a faded group stops its
                // panels from covering others.
                const bool opaque = !image->sprite && image->color.a * alpha >= 0.99f;
                if (const auto r = Clipped(box, clip)) out.push_back({object.Path(), *r, false, canvas, opaque});
            }
        }
        // Set after the object's own components are collected, so a scroll view cuts its children
        // but not its own background. Nested views cut to their common area.
        if (object.GetComponent<ScrollRect>() || object.GetComponent<PageScrollView>())
            clip = clip ? clip->Intersect(box) : box;
    }
    for (const auto& child : object.Children()) Collect(*child, canvas, alpha, clip, graphics, out);
}

bool Overlap(const Rect& a, const Rect& b) {
    const Rect cut = a.Intersect(b);
    return cut.width > Slack && cut.height > Slack && a.Overlaps(b);
}

}  // namespace

std::vector<std::string> TextOverlaps(const Scene& scene, Graphics& graphics) {
    // Must come before the walk, which lays out each text with this `graphics`.
    graphics.SetTextScale(scene.textScale);
    std::vector<Drawn> drawn;
    for (const auto& root : scene.Roots()) Collect(*root, nullptr, 1, std::nullopt, graphics, drawn);
    std::vector<std::string> found;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (!drawn[i].text || Covered(drawn, i)) continue;
        const Drawn& letters = drawn[i];
        for (std::size_t j = 0; j < drawn.size(); ++j) {
            const Drawn& other = drawn[j];
            // The cheap checks come first; `Covered` scans the rest of the list.
            if (i == j || other.canvas != letters.canvas || !Overlap(letters.rect, other.rect) || Covered(drawn, j))
                continue;
            // Each pair of texts once; a picture or panel under the text's middle carries it.
            if (other.text ? j < i : other.rect.Contains(letters.rect.Center())) continue;
            // Two texts at places 2 and 5 are reported when `i` is 2 and skipped when `i` is 5.
            found.push_back(letters.what + " runs into " + other.what);
        }
    }
    return found;
}

}  // namespace Tallgrass::Testing
