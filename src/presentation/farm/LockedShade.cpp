/*
 * Compares the shade with the environment's lock state after each frame's updates and switches it
 * only when they differ.
 */
#include "presentation/farm/LockedShade.h"

#include "economy/Environment.h"
#include "platform/scene/SceneObject.h"
#include "presentation/farm/EnvironmentController.h"

namespace Tallgrass::Presentation::Farm {

void LockedShade::LateUpdate(float /*deltaTime*/) {
    // Before binding the environment is null, and the shade stays as it is.
    if (!field || !shade || !field->environment) return;
    const bool locked = !field->environment->IsUnlocked();
    if (shade->ActiveSelf() != locked) shade->SetActive(locked);
}

}  // namespace Tallgrass::Presentation::Farm
