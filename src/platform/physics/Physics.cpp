/*
 * Finds the nearest box hit by a ray by going through the colliders under each root of the scene
 * and keeping the best hit so far.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/BoxCollider.h"
#include "platform/scene/Scene.h"

namespace Tallgrass::Engine {

// Needs a hit that came from a query: a default-made one has a null collider.
SceneObject& RaycastHit::Object() const { return collider->Object(); }

std::optional<RaycastHit> Physics::Raycast(const Scene& scene, const Ray& ray, float maxDistance, int layerMask) {
    std::optional<RaycastHit> nearest;
    for (const auto& root : scene.Roots()) {
        for (BoxCollider* collider : root->GetComponentsInChildren<BoxCollider>()) {
            const int layer = collider->Object().layer;
            // The range test comes before MaskOf, since a shift outside 0 to 31 is undefined for a
            // 32-bit int.
            if (!collider->Enabled() || layer < 0 || layer > 31 || !(layerMask & Layers::MaskOf(layer))) continue;
            // Each hit shortens the search, so later boxes farther away are rejected inside their
            // own test.
            const float reach = nearest ? nearest->distance : maxDistance;
            const auto distance = collider->Raycast(ray, reach);
            // A box at exactly the same distance passes that test, so it is dropped here to keep
            // the first one found.
            if (!distance || (nearest && *distance >= nearest->distance)) continue;
            nearest = RaycastHit{collider, ray.GetPoint(*distance), *distance};
        }
    }
    return nearest;
}

}  // namespace Tallgrass::Engine
