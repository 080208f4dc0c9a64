#pragma once

// ObjectPool: spawns copies of a template and takes them back for reuse. Spawn reuses an
// inactive copy when one is free (first the ones handed over by Seed, in child order),
// else instantiates a new one. Despawn deactivates a copy so the next Spawn can reuse it.
//
//   ObjectPool pool(scene, textTemplate);
//   pool.Seed(container);                               // copies placed by hand come first
//   SceneObject& t = pool.Spawn(position, rotation);    // active unless told otherwise
//   pool.Despawn(t);

#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Template.h"

namespace Tallgrass::Engine {

class Scene;
class SceneObject;

class ObjectPool {
public:
    ObjectPool(Scene& owner, Template copyOf) : scene(owner), tmpl(std::move(copyOf)) {}

    // Hands the pool the copies already placed under `container`: inactive ones are free,
    // active ones count as spawned.
    void Seed(SceneObject& container);
    // A copy at a world position and rotation; under `parent` when given (else where the
    // reused copy already sits, or a root for a new one).
    SceneObject& Spawn(Vector3 position, const Quaternion& rotation, SceneObject* parent = nullptr,
                       bool activate = true);
    void Despawn(SceneObject& copy);
    bool Owns(const SceneObject& copy) const;

    std::size_t FreeCount() const { return free.size(); }
    std::size_t SpawnedCount() const { return spawned.size(); }

private:
    void KeepRoomForAll();

    Scene& scene;
    Template tmpl;
    std::vector<SceneObject*> free;
    std::vector<SceneObject*> spawned;
};

}  // namespace Tallgrass::Engine
