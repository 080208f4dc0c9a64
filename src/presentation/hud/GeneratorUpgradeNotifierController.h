#pragma once

#include "core/Event.h"
#include "presentation/hud/CostBasedNotificationController.h"

namespace Tallgrass::Engine {
class SceneObject;
}

namespace Tallgrass::Presentation::Hud {

// The badge on the upgrade panel's button: shown while an animal has become upgradable
// since the panel was last open.
class GeneratorUpgradeNotifierController final : public CostBasedNotificationController {
public:
    Engine::SceneObject* imgNofity = nullptr;

    // The upgrade panel opened (true) or closed.
    void OnUpgradePanelVisibleStateChanged(bool visible);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnNotifyStateChanged(bool state) override;

private:
    ScopedConnection upgradeStateChanged;
    bool registered = false;
};

}  // namespace Tallgrass::Presentation::Hud
