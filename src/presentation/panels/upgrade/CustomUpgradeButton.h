#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace Tallgrass::Engine {
class Button;
class RectTransform;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Panels {

// The pressed look of an upgrade button: while a finger holds it, the price on it sinks
// as a key would, and it comes back up when the finger lifts or slides off.
class CustomUpgradeButton final : public Engine::Component,
                                  public Engine::IPointerDownHandler,
                                  public Engine::IPointerUpHandler,
                                  public Engine::IPointerEnterHandler,
                                  public Engine::IPointerExitHandler {
public:
    Engine::RectTransform* txtUpgradeCost = nullptr;
    Engine::Button* button = nullptr;

    void OnPointerDown(const Engine::PointerEventData& data) override;
    void OnPointerUp(const Engine::PointerEventData& data) override;
    void OnPointerEnter(const Engine::PointerEventData& data) override;
    void OnPointerExit(const Engine::PointerEventData& data) override;

    bool IsPointerDown() const { return isPointerDown; }

protected:
    void Start() override;

private:
    bool Interactable() const;
    void Sink(bool down);

    Engine::Vector2 initialOffsetMinOfText;
    Engine::Vector2 difference;
    bool isPointerDown = false;
    bool started = false;
};

}  // namespace Tallgrass::Presentation::Panels
