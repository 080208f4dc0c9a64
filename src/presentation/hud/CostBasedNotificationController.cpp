/*
 * Turns single affordability events into a set of identifiers and one on/off state, and tells
 * derived classes of changes through two virtual hooks. Events arrive one animal at a time, while
 * the state hook runs only when the set turns from empty to filled or back.
 */
#include "presentation/hud/CostBasedNotificationController.h"

#include "core/Servarium.h"
#include "economy/GeneratorBase.h"
#include "game/GameBase.h"

namespace Tallgrass::Presentation::Hud {

void CostBasedNotificationController::Awake() {
    Servarium::Register<CostBasedNotificationController>(this);
    registeredAsBase = true;
}

void CostBasedNotificationController::Start() {
    notifiers.clear();
    gameBase = Servarium::RequestIfRegistered<Models::GameBase>();
}

void CostBasedNotificationController::OnDestroy() {
    // A derived class that skips the base Awake leaves the flag false, and this registration is
    // then left alone.
    if (registeredAsBase) Servarium::Unregister<CostBasedNotificationController>(this);
    registeredAsBase = false;
}

void CostBasedNotificationController::SetNotified(bool value) {
    // The hook runs before the field is updated, so Notified() still gives the old state inside
    // it.
    if (value != notified) OnNotifyStateChanged(value);
    notified = value;
}

void CostBasedNotificationController::OnGeneratorCostStateChanged(Models::GeneratorBase& generatorBase, bool can) {
    // While the panel is open, changes are dropped and not kept for later.
    if (isUIVisible) return;
    if (can) {
        notifiers.insert(generatorBase.GetIdentifier());
        OnNotifiersSetChanged(generatorBase, true);
    } else {
        notifiers.erase(generatorBase.GetIdentifier());
        OnNotifiersSetChanged(generatorBase, false);
    }
    // With two animals in the set, losing one keeps the state on, and losing the second turns it
    // off.
    const bool any = !notifiers.empty();
    if (any != notified) OnNotifyStateChanged(any);
    notified = any;
}

}  // namespace Tallgrass::Presentation::Hud
