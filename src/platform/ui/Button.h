#pragma once

// Button: clicks when a press is released over the same button, while it is interactable
// (and every canvas group above it is). Its target graphic shows the state: normal,
// pressed (darker) and disabled (greyed).
//
//   auto& b = obj.AddComponent<Button>();  b.targetGraphic = &image;
//   b.onClick.AddListener([] { ... });  b.SetInteractable(false);

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/ClickEvent.h"
#include "platform/ui/PointerHandlers.h"

namespace Tallgrass::Engine {

class Graphic;

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    ClickEvent onClick;
    Graphic* targetGraphic = nullptr;
    Color normalColor = Color::White();
    Color pressedColor = Color{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor = Color{0.62f, 0.62f, 0.62f, 0.75f};

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // Interactable and every canvas group above allows it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed && hovering; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;

protected:
    void Awake() override;
    void LateUpdate(float deltaTime) override;

private:
    bool interactable = true;
    bool pressed = false;
    bool hovering = false;
};

}  // namespace Tallgrass::Engine
