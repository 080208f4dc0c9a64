/*
 * Runs the layout groups under a canvas only on frames where the values they depend on have moved.
 * Refresh collects the groups and the objects to watch again when the structure version or the
 * canvas object differs, then flattens the watched values into floats and compares them with those
 * stored after the last run. If they differ, or the last run has not yet proved stable, it runs
 * the groups and stores the values anew. Both lists hold raw pointers, so they rely on the
 * structure version changing whenever an object or component goes away.
 */
#include "platform/ui/LayoutState.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Tallgrass::Engine {

// The order of LayoutGroup::RebuildTree: children first, then the object's own groups.
void LayoutState::Collect(SceneObject& object) {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& child : object.Children()) Collect(*child);
    for (const auto& c : object.Components())
        if (!c->IsDestroyed())
            if (auto* group = ComponentAs<LayoutGroup>(c.get())) {
                // Disabled groups are collected too: Read records the flag and RunGroups checks
                // it, so switching one on needs no new collection.
                groups.push_back(group);
                // A group's size can depend on the rectangles above it, so the chain up to the
                // canvas is watched.
                for (const SceneObject* o = &object; o; o = o->Parent()) {
                    Watch(*o);
                    if (o == root) break;
                }
                for (const auto& child : object.Children()) Watch(*child);
            }
}

void LayoutState::Watch(const SceneObject& object) { watched.push_back(&object); }

void LayoutState::Read(std::vector<float>& out) const {
    out.clear();
    auto put = [&out](Vector2 v) { out.insert(out.end(), {v.x, v.y}); };
    for (const SceneObject* o : watched) {
        out.push_back(o->ActiveSelf() ? 1.0f : 0.0f);
        const Vector3& position = o->GetTransform().localPosition;
        const Vector3& scale = o->GetTransform().localScale;
        out.insert(out.end(), {position.x, position.y, scale.x, scale.y});
        if (const auto* rt = o->GetComponent<RectTransform>()) {
            put(rt->anchorMin), put(rt->anchorMax), put(rt->pivot), put(rt->anchoredPosition), put(rt->sizeDelta);
        }
        if (const auto* canvas = o->GetComponent<Canvas>()) {
            put(canvas->screenSize);
            out.push_back(canvas->IsWorldSpace() ? 1.0f : 0.0f);
        }
    }
    for (const LayoutGroup* g : groups) {
        out.insert(out.end(), {g->padding.left, g->padding.right, g->padding.top, g->padding.bottom, g->spacing,
                               g->childAlignment, g->controlChildSize ? 1.0f : 0.0f, g->fitContent ? 1.0f : 0.0f,
                               g->Enabled() ? 1.0f : 0.0f});
    }
}

void LayoutState::RunGroups() const {
    for (LayoutGroup* group : groups)
        if (group->Enabled()) group->Rebuild();
}

bool LayoutState::Refresh(SceneObject& canvasObject) {
    const std::uint64_t structure = canvasObject.GetScene().StructureVersion();
    bool changed = false;
    if (structure != version || root != &canvasObject) {
        version = structure;
        root = &canvasObject;
        groups.clear();
        watched.clear();
        Collect(canvasObject);
        // Groups share ancestors, so an object can be pushed several times; unique only drops
        // neighbouring duplicates, hence the sort.
        std::sort(watched.begin(), watched.end());
        watched.erase(std::unique(watched.begin(), watched.end()), watched.end());
        changed = true;
    }
    if (groups.empty()) return false;
    Read(now);
    // After a new collection `last` was read from the old lists, so `changed` overrides the
    // comparison.
    const bool unchanged = !changed && now == last;
    if (unchanged && !settling) return false;
    // Inner groups size themselves first; a second pass lets them see the widths the
    // outer groups then gave them.
    RunGroups();
    RunGroups();
    // Read after the run, so the groups' own writes don't count as a change next frame. One change
    // runs the groups on frame 1, again on frame 2 and, if the values held, not on frame 3.
    Read(last);
    // After a change, the next frame runs once more to see that the result stands still.
    settling = unchanged ? last != now : true;
    return true;
}

}  // namespace Tallgrass::Engine
