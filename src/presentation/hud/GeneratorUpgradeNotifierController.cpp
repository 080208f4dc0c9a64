/*
 * Drives the single upgrade badge: the image is on while at least one animal in the base class's
 * set can be upgraded. Opening the upgrade panel empties the set and mutes events until it closes.
 */
#include "presentation/hud/GeneratorUpgradeNotifierController.h"

#include "core/Log.h"
#include "core/Servarium.h"
#include "economy/GeneratorBase.h"
#include "platform/scene/SceneObject.h"

namespace Tallgrass::Presentation::Hud {

void GeneratorUpgradeNotifierController::Awake() {
    CostBasedNotificationController::Awake();
    Servarium::Register<GeneratorUpgradeNotifierController>(this);
    registered = true;
}

// Undoes Awake in reverse, with the event connection dropped first so that no handler runs on a
// dying object.
void GeneratorUpgradeNotifierController::OnDestroy() {
    upgradeStateChanged.Disconnect();
    if (registered) Servarium::Unregister<GeneratorUpgradeNotifierController>(this);
    registered = false;
    CostBasedNotificationController::OnDestroy();
}

void GeneratorUpgradeNotifierController::Start() {
    CostBasedNotificationController::Start();
    // A missing image is only logged; the set is still kept up to date without it.
    if (!imgNofity) Log::Error("GeneratorUpgradeNotifierController::Start(): You forgot to add notifier image!");
    if (imgNofity) imgNofity->SetActive(false);
    upgradeStateChanged = Models::GeneratorBase::UpgradeStateChanged.Subscribe(
        [this](Models::GeneratorBase& generator, bool can) { OnGeneratorCostStateChanged(generator, can); });
}

void GeneratorUpgradeNotifierController::OnNotifyStateChanged(bool state) {
    if (imgNofity) imgNofity->SetActive(state);
}

void GeneratorUpgradeNotifierController::OnUpgradePanelVisibleStateChanged(bool visible) {
    // Closing only lifts the mute and rebuilds nothing, so the badge returns with the next event
    // that reports an affordable upgrade.
    isUIVisible = visible;
    if (!visible) return;
    notifiers.clear();
    SetNotified(false);
}

}  // namespace Tallgrass::Presentation::Hud
