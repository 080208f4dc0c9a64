#include "platform/ui/CanvasOrder.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

namespace Tallgrass::Engine {

std::vector<Canvas*> CanvasesInDrawOrder(const Scene& scene) {
    std::vector<Canvas*> canvases;
    for (Component* c : scene.ActiveComponents()) {
        auto* canvas = dynamic_cast<Canvas*>(c);
        if (!canvas) continue;
        bool nested = false;
        for (const SceneObject* p = canvas->Object().Parent(); p && !nested; p = p->Parent())
            nested = p->GetComponent<Canvas>() != nullptr;
        if (!nested) canvases.push_back(canvas);
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->IsWorldSpace() != b->IsWorldSpace()) return a->IsWorldSpace();
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        if (a->IsWorldSpace()) return a->ScreenOffset().y > b->ScreenOffset().y;
        return false;
    });
    return canvases;
}

bool HiddenByNestedCanvas(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (const Canvas* c = o->GetComponent<Canvas>(); c && !c->Enabled()) return true;
    return false;
}

}  // namespace Tallgrass::Engine
