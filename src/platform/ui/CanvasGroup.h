#pragma once

// CanvasGroup: alpha and input for a whole UI subtree. Alphas multiply down the tree;
// a group that does not block raycasts lets pointers through to what lies below; a
// group that is not interactable turns its buttons off.

#include "platform/scene/Component.h"

namespace Tallgrass::Engine {

class SceneObject;

class CanvasGroup : public Component {
public:
    using KindClass = CanvasGroup;
    static constexpr ComponentKind Kind = ComponentKind::CanvasGroup;
    CanvasGroup() { AddKind(Kind); }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Product of the alphas of every enabled group on the object and above it.
    static float EffectiveAlpha(const SceneObject& object);
    static bool EffectiveInteractable(const SceneObject& object);
    static bool EffectiveBlocksRaycasts(const SceneObject& object);
};

}  // namespace Tallgrass::Engine
