/*
 * Builds a flat JSON list of what the window holds: first the UI, canvas by canvas in draw order,
 * then the pickable objects of the world. ListUI passes the clip rectangle and the opacity down
 * the tree and gets back whether anything below draws or can be seen, which decides if the parent
 * is listed. ListPickables walks the scene's roots with a simpler test against the window alone.
 * Both share one Listing and use MarkCover to name what lies over an element's centre.
 */
#include "app/script/UiListing.h"

#include <cmath>
#include <optional>

#include "app/script/ElementView.h"
#include "platform/app/Application.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/IPickable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PageScrollView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace Tallgrass::App {
namespace {

using Engine::SceneObject;

// The order is x, y, width, height, each to one decimal: 12.34 becomes 123.4, then 123, then 12.3.
nlohmann::ordered_json RectJson(const Engine::Rect& r) {
    auto round1 = [](float v) { return std::round(static_cast<double>(v) * 10) / 10; };
    return nlohmann::ordered_json::array({round1(r.x), round1(r.y), round1(r.width), round1(r.height)});
}

// One listing of `ui`: every element that draws something (itself or below it), and
// with `all` every element; what cannot be seen is marked "visible": false.
struct Listing {
    Engine::Application& app;
    bool all;
    Engine::Rect window;
};

// An element scrolled out of its view still draws but is not visible. The reverse does not occur:
// `visible` is set only where `draws` is.
struct Listed {
    bool draws = false;    // something in the subtree shows
    bool visible = false;  // ... and the window shows it
};

// Looks at the object's own components only; ListUI adds what the children draw.
bool DrawsItself(const SceneObject& object) {
    for (const auto& c : object.Components())
        if (const auto* g = Engine::ComponentAs<Engine::Graphic>(c.get()); g && !c->IsDestroyed() && g->Enabled())
            if (g->ShowsSomething()) return true;
    return false;
}

// Where a tap at its centre would go instead, for what takes taps and can be seen there.
void MarkCover(Engine::Application& app, const SceneObject& object, const Engine::Rect& rect, const Engine::Rect& shown,
               nlohmann::ordered_json& element) {
    const Engine::Vector2 centre = rect.Center();
    // A centre outside the shown part gets no mark. Of an element 100 wide with only its first 40
    // in view, the centre at 50 cannot be tapped.
    if (!shown.Contains(centre)) return;
    if (const SceneObject* cover = CoverAt(app, object, centre)) element["coveredBy"] = cover->Path();
}

// An empty `clip` means no scroll view lies above, and the window is the limit. `alpha` is passed
// by value, so a group's fading reaches its descendants but not its siblings. An inactive or
// destroyed object, or one with a disabled canvas, ends the walk for its whole subtree, even with
// `all`.
Listed ListUI(Listing& listing, const SceneObject& object, const std::optional<Engine::Rect>& clip, float alpha,
              nlohmann::ordered_json& out) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return {};
    if (const auto* canvas = object.GetComponent<Engine::Canvas>(); canvas && !canvas->Enabled()) return {};
    for (const Engine::CanvasGroup* group : object.GetComponents<Engine::CanvasGroup>())
        if (group->Enabled()) alpha *= group->alpha;
    // Groups multiply: 0.5 inside 0.5 leaves 0.25. At 0.001 or less the object counts as drawing
    // nothing.
    const bool seen = alpha > 0.001f;
    std::optional<Engine::Rect> rect;
    if (object.GetComponent<Engine::RectTransform>()) rect = listing.app.WindowRectOf(object);
    // The part of it inside the window and every scroll view above it.
    const Engine::Rect frame = clip ? *clip : listing.window;
    // An object without a RectTransform is never in the frame, so it passes no visibility up from
    // its children, though they are still listed.
    const bool inFrame = rect && Touches(*rect, frame);
    std::optional<Engine::Rect> childClip = clip;
    // Only the children get the narrower clip; the scroll view itself is judged by the one above
    // it. Nested views intersect: 0 to 100 and 50 to 150 leave 50 to 100.
    if (rect && (object.GetComponent<Engine::ScrollRect>() || object.GetComponent<Engine::PageScrollView>()))
        childClip = frame.Intersect(*rect);

    Listed result;
    result.draws = seen && DrawsItself(object);
    result.visible = result.draws && inFrame;
    // Collected apart because the parent's entry depends on what its children report, yet has to
    // come before theirs in the list.
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (const auto& child : object.Children()) {
        const Listed below = ListUI(listing, *child, childClip, alpha, children);
        result.draws = result.draws || below.draws;
        result.visible = result.visible || (below.visible && inFrame);
    }
    if (rect && (result.draws || listing.all)) {
        nlohmann::ordered_json element;
        element["path"] = object.Path();
        element["rect"] = RectJson(*rect);
        if (const auto* text = object.GetComponent<Engine::Text>(); text && text->Enabled()) element["text"] = text->text;
        if (const auto* button = object.GetComponent<Engine::Button>()) {
            element["interactable"] = button->IsInteractable();
            if (result.visible) MarkCover(listing.app, object, *rect, frame.Intersect(*rect), element);
        }
        // The key is written only when false; its absence means the element can be seen.
        if (!result.visible) element["visible"] = false;
        out.push_back(std::move(element));
    }
    for (auto& child : children) out.push_back(std::move(child));
    return result;
}

// Whether anything of the world is drawn at or below `object` (a bounds box is not).
bool WorldDraws(const SceneObject& object) {
    // Leaves out a whole inactive branch; otherwise the first active renderer found settles the
    // answer.
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return false;
    for (const auto& c : object.Components())
        if (c->IsActiveAndEnabled() && Engine::ComponentAs<Engine::Renderer>(c.get())) return true;
    for (const auto& child : object.Children())
        if (WorldDraws(*child)) return true;
    return false;
}

// A pickable that draws nothing is left out unless `all` is set, and so is one without a window
// rectangle. Its children are looked at in either case.
void ListPickables(Listing& listing, const SceneObject& object, nlohmann::ordered_json& out) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    bool pickable = false;
    for (const auto& c : object.Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<const Engine::IPickable*>(c.get())) pickable = true;
    if (pickable && (listing.all || WorldDraws(object)))
        if (auto rect = listing.app.WindowRectOf(object)) {
            nlohmann::ordered_json element;
            element["path"] = object.Path();
            element["rect"] = RectJson(*rect);
            if (const auto* text = object.GetComponent<Engine::TextRenderer>(); text && text->Enabled())
                element["text"] = text->text;
            // Scroll views play no part here: touching the window is enough to count as visible.
            if (Touches(*rect, listing.window))
                MarkCover(listing.app, object, *rect, listing.window.Intersect(*rect), element);
            else
                element["visible"] = false;
            out.push_back(std::move(element));
        }
    for (const auto& child : object.Children()) ListPickables(listing, *child, out);
}

}  // namespace

nlohmann::ordered_json UiListing(Engine::Application& app, bool all) {
    Listing listing{app, all, WindowBounds(app)};
    nlohmann::ordered_json elements = nlohmann::ordered_json::array();
    // Each canvas starts with no clip and full opacity.
    for (const Engine::Canvas* canvas : Engine::CanvasesInDrawOrder(app.GetScene()))
        ListUI(listing, canvas->Object(), std::nullopt, 1, elements);
    for (const auto& root : app.GetScene().Roots()) ListPickables(listing, *root, elements);
    nlohmann::ordered_json line;
    line["elements"] = std::move(elements);
    return line;
}

}  // namespace Tallgrass::App
