#pragma once

#include "core/Event.h"
#include "core/IService.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Engine {
class SceneObject;
}

namespace Tallgrass::Presentation::Panels {

// The badge on the booster drawer's button: shown once a booster has become ready
// while the drawer was closed, until the drawer opens.
class BoosterNotifierController final : public Engine::Component, public IService {
public:
    Engine::SceneObject* imgNofity = nullptr;

    // The drawer opened (true) or closed.
    void OnBoosterPanelVisibleStateChanged(bool visible);

    bool Notified() const { return notified; }
    // Shows or hides the badge, only when the value changes.
    void SetNotified(bool value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool isUIVisible = false;
    bool notified = false;
    bool registered = false;
    ScopedConnection stateChanged;
};

}  // namespace Tallgrass::Presentation::Panels
