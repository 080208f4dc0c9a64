/*
 * Collects a scene's outermost canvases and sorts them bottom first, so the last in the list is
 * drawn on top. Nested canvases are left out of the list, so whether one of them is switched off
 * is asked separately, per object.
 */
#include "platform/ui/CanvasOrder.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

namespace Tallgrass::Engine {

std::vector<Canvas*> CanvasesInDrawOrder(const Scene& scene) {
    std::vector<Canvas*> canvases;
    CanvasesInDrawOrder(scene, canvases);
    return canvases;
}

void CanvasesInDrawOrder(const Scene& scene, std::vector<Canvas*>& canvases) {
    canvases.clear();
    for (Component* c : scene.ActiveComponents()) {
        auto* canvas = ComponentAs<Canvas>(c);
        if (!canvas) continue;
        // A canvas on an ancestor at any height makes this one nested, not just one on the direct
        // parent.
        bool nested = false;
        for (const SceneObject* p = canvas->Object().Parent(); p && !nested; p = p->Parent())
            nested = p->GetComponent<Canvas>() != nullptr;
        if (!nested) canvases.push_back(canvas);
    }
    // Returns false for equals, which keeps the sort stable. Among world-space canvases
    // sortingOrder decides first; at equal order, one at y 900 comes before one at y 300.
    auto before = [](const Canvas* a, const Canvas* b) {
        if (a->IsWorldSpace() != b->IsWorldSpace()) return a->IsWorldSpace();
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        if (a->IsWorldSpace()) return a->ScreenOffset().y > b->ScreenOffset().y;
        return false;
    };
    // A stable insertion sort: a scene has a handful of canvases, and std::stable_sort
    // would allocate every frame.
    for (std::size_t i = 1; i < canvases.size(); ++i)
        for (std::size_t j = i; j > 0 && before(canvases[j], canvases[j - 1]); --j) std::swap(canvases[j], canvases[j - 1]);
}

bool HiddenByNestedCanvas(const SceneObject& object) {
    // The walk starts at the object itself, so its own disabled canvas counts too.
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (const Canvas* c = o->GetComponent<Canvas>(); c && !c->Enabled()) return true;
    return false;
}

}  // namespace Tallgrass::Engine
