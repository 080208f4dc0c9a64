#include "presentation/farm/AnimalLook.h"

#include <cmath>
#include <numbers>

#include "platform/scene/Animator.h"
#include "platform/scene/NavigationAgent.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenRunner.h"

namespace Tallgrass::Presentation::Farm {

void AnimalLook::Start() {
    animator = Object().GetComponentInChildren<Engine::Animator>();
    agent = Object().GetComponent<Engine::NavigationAgent>();
}

void AnimalLook::Update(float deltaTime) {
    if (!body || !animator) return;
    if (!animator->GetBool("move")) {
        phase = 0;
        body->localPosition.y = 0;
        return;
    }
    // With motion reduced the animal glides along without bobbing.
    phase = Tweening::IsMotionReduced() ? 0 : std::fmod(phase + deltaTime * BobsPerSecond, 1.0f);
    body->localPosition.y = BobHeight * std::fabs(std::sin(phase * std::numbers::pi_v<float>));
    // Screen left is world +z; a mostly up-or-down walk keeps the facing it had.
    const float sideways = agent ? agent->Heading().z : 0;
    if (std::fabs(sideways) > 0.25f)
        body->localRotation = Engine::Quaternion::Euler(0, sideways > 0 ? 0.0f : 180.0f, 0);
}

}  // namespace Tallgrass::Presentation::Farm
