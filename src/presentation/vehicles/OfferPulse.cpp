#include "presentation/vehicles/OfferPulse.h"

#include <cmath>
#include <numbers>

#include "platform/scene/Transform.h"
#include "platform/tween/TweenRunner.h"

namespace Tallgrass::Presentation::Vehicles {

void OfferPulse::Update(float deltaTime) {
    // With motion reduced the icon stands still at its size; the pulse starts over when
    // motion comes back.
    if (Tweening::IsMotionReduced()) {
        time = 0;
        GetTransform().localScale = Engine::Vector3::One();
        return;
    }
    time += deltaTime;
    const float beat = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * pulsesPerSecond * time);
    GetTransform().localScale = Engine::Vector3::One() * (1 + amount * beat);
    KeepAnimating();
}

void OfferPulse::OnDisable() { GetTransform().localScale = Engine::Vector3::One(); }

}  // namespace Tallgrass::Presentation::Vehicles
