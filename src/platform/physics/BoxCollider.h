#pragma once

#include <optional>

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/IPickable.h"

namespace Tallgrass::Engine {

// A box that ray queries can hit: `center` and `size` in its object's own space, so it
// moves, turns and scales with the object. Its object's layer decides which queries
// see it. A ray that starts inside the box does not hit it.
class BoxCollider : public Component, public IPickable {
public:
    BoxCollider() = default;
    BoxCollider(Vector3 boxCenter, Vector3 boxSize) : center(boxCenter), size(boxSize) {}

    Vector3 center;
    Vector3 size = Vector3::One();

    // The distance along `ray` (unit direction) to where it enters the box, if it does
    // so within `maxDistance`.
    std::optional<float> Raycast(const Ray& ray, float maxDistance) const;
    std::optional<Rect> ScreenBounds(const Camera& camera) const override;
};

}  // namespace Tallgrass::Engine
