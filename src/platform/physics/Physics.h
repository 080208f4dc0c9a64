#pragma once

#include <limits>
#include <optional>

#include "platform/math/Ray.h"
#include "platform/physics/Layers.h"

namespace Tallgrass::Engine {

class BoxCollider;
class Scene;
class SceneObject;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vector3 point;
    float distance = 0;

    SceneObject& Object() const;
};

// Ray queries against the colliders of a scene's active objects.
class Physics {
public:
    // The nearest collider on a layer of `layerMask` that `ray` enters within
    // `maxDistance`; of two at the same distance, the first in scene order.
    static std::optional<RaycastHit> Raycast(const Scene& scene, const Ray& ray,
                                             float maxDistance = std::numeric_limits<float>::infinity(),
                                             int layerMask = Layers::DefaultRaycastLayers);
};

}  // namespace Tallgrass::Engine
