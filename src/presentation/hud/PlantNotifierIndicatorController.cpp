/*
 * Animates one plant arrow while it shows and removes it when the matching generator is planted.
 * OnEnable starts the animation; the planted event or OnDestroy ends it.
 */
#include "presentation/hud/PlantNotifierIndicatorController.h"

#include "economy/GeneratorBase.h"
#include "game/Game.h"
#include "platform/scene/SceneObject.h"
#include "presentation/animations/AnimationsController.h"

namespace Tallgrass::Presentation::Hud {

using Animations::AnimationsController;

void PlantNotifierIndicatorController::Start() {
    planted = Models::Game::GeneratorPlanted.Subscribe([this](Models::GeneratorBase& generator, bool) {
        if (generator.GetIdentifier() != GeneratorIdentifier) return;
        // Disconnected first, so no further planting reaches an arrow on its way out. Removed is
        // raised before Destroy, while listeners can still use the arrow they are given.
        planted.Disconnect();
        AnimationsController::CancelAnimation(Object());
        Removed.Raise(*this);
        Object().Destroy();
    });
}

void PlantNotifierIndicatorController::OnEnable() { AnimationsController::AnimateIndicator(Object()); }

void PlantNotifierIndicatorController::OnDestroy() {
    // Covers an arrow destroyed in some other way, in which case Removed is not raised.
    planted.Disconnect();
    AnimationsController::CancelAnimation(Object());
}

}  // namespace Tallgrass::Presentation::Hud
