#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Engine {
class Transform;
}

namespace Tallgrass::Presentation::Vehicles {

class SideBoosterAgent;

// How a vehicle shows its trip: its picture faces the way it drives across the screen
// (a stretch up or down the screen keeps the facing of the next turn left or right),
// it bobs a little while it drives (not with motion reduced), and it grows in where its
// path begins and shrinks away where it ends.
class VehicleLook final : public Engine::Component {
public:
    static constexpr float FacingStep = 0.5f;

    // The picture, turned to face left or right.
    Engine::Transform* body = nullptr;
    // Its shadow, kept under its wheels on the screen (world offset from the vehicle).
    Engine::Transform* shadow = nullptr;
    Engine::Vector3 shadowOffset;
    // Whether the picture, unturned, shows the vehicle heading left.
    bool pictureFacesLeft = true;
    float fadeDistance = 3;
    float bobHeight = 0.3f;
    float bobsPerSecond = 2.5f;

    // Whether the vehicle faces left at `distance` along its path.
    bool FacesLeftAt(float distance) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate(float deltaTime) override;

private:
    void BuildFacing();
    void Show(float deltaTime);

    SideBoosterAgent* agent = nullptr;
    // Per FacingStep along the path: +1 facing left, -1 facing right.
    std::vector<std::int8_t> facing;
    float lastDistance = -1;
    float phase = 0;
};

}  // namespace Tallgrass::Presentation::Vehicles
