/*
 * Switches between walking and resting, with isDestinationSet as the state: arrival starts a
 * random rest, and the end of the rest picks a new target. Without an agent or a ground renderer
 * the animal stays put.
 */
#include "presentation/farm/RandomMovement.h"

#include <cmath>

#include "core/Random.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/scene/Animator.h"
#include "platform/scene/NavigationAgent.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Tallgrass::Presentation::Farm {

void RandomMovement::Start() {
    navMeshAgent = Object().GetComponent<Engine::NavigationAgent>();
    animator = Object().GetComponentInChildren<Engine::Animator>();
    if (NavigationMapMeshRenderer) {
        const Engine::Vector3 scale = NavigationMapMeshRenderer->GetTransform().LossyScale();
        // Half extents around the centre: a size of 20 at scale 1 gives -10 to 10. The flat
        // shape's y size lies along the world's z, and fabs keeps a mirrored scale from turning
        // the range round.
        xBounds = NavigationMapMeshRenderer->size.x * std::fabs(scale.x) / 2;
        zBounds = NavigationMapMeshRenderer->size.y * std::fabs(scale.z) / 2;
    }
}

void RandomMovement::Update(float deltaTime) {
    if (!navMeshAgent || !NavigationMapMeshRenderer) return;
    if (isDestinationSet) {
        if (navMeshAgent->RemainingDistance() <= 0.001f) {
            timer = random.Range(timeForNewPathMin, timeForNewPathMax);
            isDestinationSet = false;
            if (animator) animator->SetBool("move", false);
        }
        return;
    }
    timer -= deltaTime;
    if (timer > 0) return;
    const Engine::Vector3 centre = NavigationMapMeshRenderer->GetTransform().Position();
    // The centre is read anew for each walk, while the animal keeps its own height.
    const Engine::Vector3 target{centre.x + random.Range(-xBounds, xBounds), GetTransform().Position().y,
                                 centre.z + random.Range(-zBounds, zBounds)};
    navMeshAgent->SetDestination(target);
    if (animator) animator->SetBool("move", true);
    isDestinationSet = true;
}

}  // namespace Tallgrass::Presentation::Farm
