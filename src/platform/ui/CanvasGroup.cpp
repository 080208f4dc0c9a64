/*
 * Works out what the canvas groups on an object and its ancestors add up to, by walking the parent
 * chain on each call. Disabled groups are ignored, and an object without groups gets alpha 1 and
 * true.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/SceneObject.h"

namespace Tallgrass::Engine {

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    // Two nested groups at 0.5 give 0.25.
    float alpha = 1;
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>())
            if (g->Enabled()) alpha *= g->alpha;
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const SceneObject& object) {
    // One enabled group that refuses is enough; a group further down cannot allow it again.
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>())
            if (g->Enabled() && !g->interactable) return false;
    return true;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>())
            if (g->Enabled() && !g->blocksRaycasts) return false;
    return true;
}

}  // namespace Tallgrass::Engine
