#include "presentation/vehicles/OfferPulse.h"

#include <cmath>
#include <numbers>

#include "platform/scene/Transform.h"

namespace Tallgrass::Presentation::Vehicles {

void OfferPulse::Update(float deltaTime) {
    time += deltaTime;
    const float beat = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * pulsesPerSecond * time);
    GetTransform().localScale = Engine::Vector3::One() * (1 + amount * beat);
    KeepAnimating();
}

void OfferPulse::OnDisable() { GetTransform().localScale = Engine::Vector3::One(); }

}  // namespace Tallgrass::Presentation::Vehicles
