#pragma once

// LayoutState: what a canvas remembers of the layout groups under it, so the layout pass
// runs the groups only when something they read has changed: a rectangle or an offset
// on the way from the canvas down to a group, a child of a group (its size, its active
// flag), a group's own settings, or the structure of the tree. An unchanged tree costs
// one comparison of those values per frame instead of two passes over every group.
//
// After a rebuild the next frame runs the groups once more and compares: a layout that
// needs several frames to settle (nested groups fitting their content) keeps running
// until the values stand still, as it did when every frame rebuilt everything.

#include <cstdint>
#include <vector>

namespace Tallgrass::Engine {

class LayoutGroup;
class RectTransform;
class SceneObject;

class LayoutState {
public:
    // Lays out the groups under `root` when needed; true when it ran them.
    bool Refresh(SceneObject& root);

private:
    void Collect(SceneObject& object);
    void Watch(const SceneObject& object);
    void Read(std::vector<float>& out) const;
    void RunGroups() const;

    std::vector<LayoutGroup*> groups;  // innermost first
    std::vector<const SceneObject*> watched;
    const SceneObject* root = nullptr;
    std::uint64_t version = ~std::uint64_t{0};
    std::vector<float> last, now;
    bool settling = false;
};

}  // namespace Tallgrass::Engine
