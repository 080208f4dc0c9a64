#include "platform/scene/ObjectPool.h"

#include <algorithm>

#include "platform/scene/Scene.h"

namespace Tallgrass::Engine {

void ObjectPool::Seed(SceneObject& container) {
    for (const auto& child : container.Children()) {
        SceneObject* copy = child.get();
        if (Owns(*copy)) continue;
        (copy->ActiveSelf() ? spawned : free).push_back(copy);
    }
    KeepRoomForAll();
}

// Every copy may be free or spawned at once: with room for all in both lists, taking
// copies out and back allocates nothing.
void ObjectPool::KeepRoomForAll() {
    const std::size_t all = free.size() + spawned.size();
    free.reserve(all);
    spawned.reserve(all);
}

SceneObject& ObjectPool::Spawn(Vector3 position, const Quaternion& rotation, SceneObject* parent, bool activate) {
    // A copy destroyed behind the pool's back is forgotten.
    std::erase_if(free, [this](SceneObject* o) { return !scene.IsAlive(o) || o->IsDestroyed(); });
    std::erase_if(spawned, [this](SceneObject* o) { return !scene.IsAlive(o); });
    SceneObject* copy = nullptr;
    if (!free.empty()) {
        copy = free.front();
        free.erase(free.begin());
        if (parent && copy->Parent() != parent) copy->SetParent(parent, false);
    } else {
        // Built inactive so its components wake only once it is placed.
        copy = &InstantiateInactive(tmpl, scene, parent);
    }
    copy->GetTransform().SetPosition(position);
    copy->GetTransform().SetRotation(rotation);
    spawned.push_back(copy);
    KeepRoomForAll();
    if (activate) copy->SetActive(true);
    return *copy;
}

void ObjectPool::Despawn(SceneObject& copy) {
    auto it = std::find(spawned.begin(), spawned.end(), &copy);
    if (it == spawned.end()) return;
    spawned.erase(it);
    copy.SetActive(false);
    free.push_back(&copy);
}

bool ObjectPool::Owns(const SceneObject& copy) const {
    return std::find(free.begin(), free.end(), &copy) != free.end() ||
           std::find(spawned.begin(), spawned.end(), &copy) != spawned.end();
}

}  // namespace Tallgrass::Engine
