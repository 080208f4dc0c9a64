/*
 * Keeps a badge in step with two inputs: boosters turning ready, and the drawer opening or
 * closing. Opening clears the badge.
 */
#include "presentation/panels/boosters/BoosterNotifierController.h"

#include "boosters/MainBooster.h"
#include "core/Servarium.h"
#include "platform/scene/SceneObject.h"

namespace Tallgrass::Presentation::Panels {

using Models::Boosters::BoosterState;
using Models::Boosters::MainBooster;
using Models::Boosters::MainBoosterType;

void BoosterNotifierController::Awake() {
    Servarium::Register<BoosterNotifierController>(this);
    registered = true;
    stateChanged = MainBooster::StateChanged.Subscribe([this](MainBoosterType, BoosterState state) {
        // A booster that turns ready while the drawer is open is not remembered, so closing the
        // drawer later does not raise the badge for it.
        if (state == BoosterState::Ready && !isUIVisible) SetNotified(true);
    });
}

void BoosterNotifierController::OnDestroy() {
    stateChanged.Disconnect();
    // Unregisters only what Awake registered.
    if (registered) Servarium::Unregister<BoosterNotifierController>(this);
    registered = false;
}

void BoosterNotifierController::SetNotified(bool value) {
    if (value == notified) return;
    notified = value;
    if (imgNofity) imgNofity->SetActive(value);
}

void BoosterNotifierController::OnBoosterPanelVisibleStateChanged(bool visible) {
    isUIVisible = visible;
    if (visible) SetNotified(false);
}

}  // namespace Tallgrass::Presentation::Panels
