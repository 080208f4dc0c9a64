/*
 * Lines up an object's active child rectangles in a column or a row by writing their anchors,
 * pivots, positions and, where asked, their size across the flow. RebuildTree goes through the
 * tree depth first and calls Rebuild on enabled groups, so inner groups are sized before the outer
 * ones measure them. A Rebuild sums the children's sizes, fits its own rectangle if asked, then
 * reads its size back to place the children, so fitting has to come before placing.
 */
#include "platform/ui/LayoutGroup.h"

#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Tallgrass::Engine {
namespace {

// Solves size = anchor span * parent size + sizeDelta for sizeDelta. With anchors 0 to 1 in a
// parent 500 high, a total of 300 gives -200.
void FitAlong(RectTransform& own, bool vertical, float total) {
    const Rect parent = own.ParentRect();
    if (vertical)
        own.sizeDelta.y = total - (own.anchorMax.y - own.anchorMin.y) * parent.height;
    else
        own.sizeDelta.x = total - (own.anchorMax.x - own.anchorMin.x) * parent.width;
}

}  // namespace

// The result refers to a buffer that the next call on this group clears and refills, so don't hold
// it across rebuilds.
const std::vector<RectTransform*>& LayoutGroup::ActiveChildren() {
    activeChildren.clear();
    for (const auto& child : Object().Children())
        if (child->ActiveSelf() && !child->IsDestroyed())
            if (auto* rt = child->GetComponent<RectTransform>()) activeChildren.push_back(rt);
    return activeChildren;
}

void LayoutGroup::RebuildTree(SceneObject& root) {
    if (!root.ActiveInHierarchy()) return;
    for (const auto& child : root.Children()) RebuildTree(*child);
    for (LayoutGroup* group : root.GetComponents<LayoutGroup>())
        if (group->Enabled()) group->Rebuild();
}

void VerticalLayoutGroup::Rebuild() {
    auto* own = Object().GetComponent<RectTransform>();
    if (!own) return;
    const auto& children = ActiveChildren();
    float total = padding.top + padding.bottom;
    for (std::size_t i = 0; i < children.size(); ++i) total += children[i]->sizeDelta.y + (i ? spacing : 0);
    if (fitContent) FitAlong(*own, true, total);
    const float width = own->Size().x - padding.left - padding.right;
    float y = -padding.top;
    for (RectTransform* c : children) {
        const float h = c->sizeDelta.y;
        // Children hang from the top-left corner, so y runs down through negative values: top
        // padding 10, spacing 5 and a first height of 40 put the first two tops at -10 and -55.
        c->anchorMin = c->anchorMax = {0, 1};
        c->pivot = {0, 1};
        if (controlChildSize) {
            c->sizeDelta.x = width;
            c->anchoredPosition = {padding.left, y};
        } else {
            c->anchoredPosition = {padding.left + (width - c->sizeDelta.x) * childAlignment, y};
        }
        y -= h + spacing;
    }
}

void HorizontalLayoutGroup::Rebuild() {
    auto* own = Object().GetComponent<RectTransform>();
    if (!own) return;
    const auto& children = ActiveChildren();
    float total = padding.left + padding.right;
    for (std::size_t i = 0; i < children.size(); ++i) total += children[i]->sizeDelta.x + (i ? spacing : 0);
    if (fitContent) FitAlong(*own, false, total);
    const float height = own->Size().y - padding.top - padding.bottom;
    // Without fitting, a row narrower than the group sits by the alignment.
    float x = padding.left;
    // With a size of 500, a total of 300 and alignment 0.5, the row starts 100 further right; a
    // total above the size makes the shift negative.
    if (!fitContent) x += (own->Size().x - total) * childAlignment;
    for (RectTransform* c : children) {
        c->anchorMin = c->anchorMax = {0, 0};
        c->pivot = {0, 0};
        if (controlChildSize) {
            c->sizeDelta.y = height;
            c->anchoredPosition = {x, padding.bottom};
        } else {
            c->anchoredPosition = {x, padding.bottom + (height - c->sizeDelta.y) * 0.5f};
        }
        x += c->sizeDelta.x + spacing;
    }
}

}  // namespace Tallgrass::Engine
