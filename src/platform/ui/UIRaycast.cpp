/*
 * Finds the graphics under a screen point by walking the object tree of the canvases in draw
 * order. Visit numbers the graphics as it meets them, parents before children, and adds hits to
 * the caller's vector through the shared Walk. UIRaycastAll then raises those numbers by canvas,
 * so a single sort puts the topmost hit first.
 */
#include "platform/ui/UIRaycast.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PageScrollView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Tallgrass::Engine {
namespace {

struct Walk {
    Vector2 point;
    int canvasIndex;
    int sortingOrder;
    int depth = 0;
    std::vector<UIRaycastResult>* hits;
};

void Visit(const SceneObject& object, Walk& walk, bool clippedOut) {
    if (!object.ActiveInHierarchy()) return;
    // A disabled canvas hides its whole subtree from the query, not just its own graphics.
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested && !nested->Enabled()) return;
    // A group that lets pointers through takes its whole subtree out of the query.
    for (const CanvasGroup* g : object.GetComponents<CanvasGroup>())
        if (g->Enabled() && !g->blocksRaycasts) return;
    const auto* rt = object.GetComponent<RectTransform>();
    Rect rect{};
    if (rt) rect = rt->ScreenRect();
    for (Graphic* g : object.GetComponents<Graphic>()) {
        // Counted before the tests, so a graphic that is passed over still uses up a draw number.
        ++walk.depth;
        if (clippedOut || !g->Enabled() || !g->raycastTarget || !rt) continue;
        if (rect.Contains(walk.point))
            walk.hits->push_back({const_cast<SceneObject*>(&object), g, walk.sortingOrder, walk.depth});
    }
    const bool clips = object.GetComponent<ScrollRect>() || object.GetComponent<PageScrollView>();
    // The scroll view's own graphics are tested before this; only its descendants are clipped.
    // Once set, the flag stays set further down the tree.
    const bool childrenClipped = clippedOut || (clips && rt && !rect.Contains(walk.point));
    for (const auto& child : object.Children()) Visit(*child, walk, childrenClipped);
}

}  // namespace

void UIRaycastAll(const Scene& scene, Vector2 screenPoint, std::vector<UIRaycastResult>& results) {
    results.clear();
    const std::vector<Canvas*> canvases = CanvasesInDrawOrder(scene);
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        Walk walk{screenPoint, static_cast<int>(i), canvases[i]->sortingOrder, 0, &results};
        // Marks where this canvas's hits begin, so only they are raised: depth 7 on the canvas at
        // index 2 becomes 2000007.
        const std::size_t before = results.size();
        Visit(canvases[i]->Object(), walk, false);
        // Draw order across canvases: later canvases are on top.
        for (std::size_t k = before; k < results.size(); ++k) results[k].depth += static_cast<int>(i) * 1000000;
    }
    std::stable_sort(results.begin(), results.end(),
                     [](const UIRaycastResult& a, const UIRaycastResult& b) { return a.depth > b.depth; });
}

}  // namespace Tallgrass::Engine
