#pragma once

#include <string>
#include <vector>

#include "core/Event.h"
#include "core/IService.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Models {
class GameBase;
}

namespace Tallgrass::Engine {
class SceneObject;
class Text;
class TouchManager;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Hud {

// The heads-up display's counters and the dim layer behind the one open panel. A panel
// that opens attaches itself (closing the one before it) and detaches when it closes;
// the back key closes the open panel.
class UIController final : public Engine::Component, public IService {
public:
    Engine::SceneObject* dimPanel = nullptr;
    Engine::Text* currHeartText = nullptr;
    Engine::Text* secCurrencyText = nullptr;
    Engine::SceneObject* produceInfoContainer = nullptr;

    void AttachDimPanel(Engine::SceneObject& panel);
    void DetachDimPanel(Engine::SceneObject& panel);
    bool IsThereActivePanel() const { return !panelStack.empty(); }
    // For the panels that take no dim layer (the shop, the booster drawer): true, once,
    // when the back key went down this frame with no dim panel open to take it.
    bool TakeBackKey();
    // The panel on top, or none.
    Engine::SceneObject* TopPanel() const { return panelStack.empty() ? nullptr : panelStack.back(); }

protected:
    void Awake() override;
    void Start() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    static void ClosePanelOf(Engine::SceneObject& panel);
    void ShowHearts(double hearts);

    Models::GameBase* gameBase = nullptr;
    Engine::TouchManager* touches = nullptr;
    std::vector<Engine::SceneObject*> panelStack;
    ScopedConnection heartsChanged;
    ScopedConnection gemsChanged;
    ScopedConnection numbersChanged;
    bool registered = false;
};

}  // namespace Tallgrass::Presentation::Hud
