#pragma once

// Layout groups: place the active children of their object in a column (vertical) or a
// row (horizontal) with padding and spacing, during the scene's layout pass (after the
// late updates) or at once with Rebuild(). Children keep their own size along the flow
// (their sizeDelta); across the flow they are stretched when `controlChildSize` is set,
// else aligned by `childAlignment` (0 = left/bottom, 0.5 = centre, 1 = right/top).
// With `fitContent`, the group resizes its own rectangle along the flow to hold them all
// (the content of a scroll view).

#include <vector>

#include "platform/scene/Component.h"

namespace Tallgrass::Engine {

class RectTransform;
class SceneObject;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    using KindClass = LayoutGroup;
    static constexpr ComponentKind Kind = ComponentKind::LayoutGroup;
    LayoutGroup() { AddKind(Kind); }

    Padding padding;
    float spacing = 0;
    bool controlChildSize = true;
    float childAlignment = 0.5f;
    bool fitContent = false;

    virtual void Rebuild() = 0;
    // Every active group under `root`, innermost first, so a group sees the final sizes
    // of the groups inside it. Canvases run it in the layout pass.
    static void RebuildTree(SceneObject& root);

protected:
    // The active children with a rectangle, in order; kept between rebuilds so that a
    // group rebuilt as a button comes and goes allocates nothing.
    const std::vector<RectTransform*>& ActiveChildren();

private:
    std::vector<RectTransform*> activeChildren;
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    void Rebuild() override;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    void Rebuild() override;
};

}  // namespace Tallgrass::Engine
