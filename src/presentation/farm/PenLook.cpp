/*
 * Polls the pen until its generator is planted, then hides the ghost; the ActiveSelf test ends the
 * work early from then on.
 */
#include "presentation/farm/PenLook.h"

#include "economy/Generator.h"
#include "platform/scene/SceneObject.h"
#include "presentation/farm/GeneratorController.h"

namespace Tallgrass::Presentation::Farm {

void PenLook::LateUpdate(float /*deltaTime*/) {
    if (!pen || !ghost || !ghost->ActiveSelf()) return;
    if (const auto* generator = pen->Generator(); generator && generator->IsPlanted) ghost->SetActive(false);
}

}  // namespace Tallgrass::Presentation::Farm
