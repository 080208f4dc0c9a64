#pragma once

#include "platform/scene/Component.h"

namespace Tallgrass::Presentation::Vehicles {

// An offer button's icon breathes gently while the offer lasts, so it is noticed
// without being loud; not while the player has motion reduced.
class OfferPulse final : public Engine::Component {
public:
    float amount = 0.08f;
    float pulsesPerSecond = 0.9f;

protected:
    void OnEnable() override { time = 0; }
    void Update(float deltaTime) override;
    void OnDisable() override;

private:
    float time = 0;
};

}  // namespace Tallgrass::Presentation::Vehicles
