#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Engine {

// Walks its object over the ground to a destination at `speed` world units a second.
// The farm's walkable areas are open pens, so the way is a straight line.
class NavigationAgent : public Component {
public:
    float speed = 3;

    void SetDestination(Vector3 destination);
    // Ground distance still to walk; 0 once there (or with no destination).
    float RemainingDistance() const;
    // This frame's step direction on the ground (unit), zero while standing.
    Vector3 Heading() const { return heading; }

protected:
    void Update(float deltaTime) override;

private:
    Vector3 destination;
    Vector3 heading;
    bool hasDestination = false;
};

}  // namespace Tallgrass::Engine
