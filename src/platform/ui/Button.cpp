/*
 * Pointer callbacks set the pressed and hovering flags, and LateUpdate turns those flags into one
 * of three tints on the target graphic. Presses and clicks count only while the button's own flag
 * and the canvas groups above it allow them.
 */
#include "platform/ui/Button.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace Tallgrass::Engine {

void Button::Awake() {
    if (!targetGraphic) targetGraphic = Object().GetComponent<Graphic>();
}

void Button::SetInteractable(bool value) {
    interactable = value;
    // A press in progress is dropped here, so switching the button back on before the release does
    // not show it pressed.
    if (!value) pressed = false;
}

bool Button::IsInteractable() const { return interactable && CanvasGroup::EffectiveInteractable(Object()); }

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed = true;
    hovering = true;
}

void Button::OnPointerUp(const PointerEventData&) { pressed = false; }

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable() || !IsActiveAndEnabled()) return;
    onClick.Invoke();
}

void Button::OnPointerEnter(const PointerEventData&) { hovering = true; }

void Button::OnPointerExit(const PointerEventData&) { hovering = false; }

void Button::LateUpdate(float) {
    // The look follows the state; drawing only reads the colour set here.
    if (!targetGraphic) return;
    // Tested before the press, because a group above can turn the button off while `pressed` is
    // still set.
    if (!IsInteractable())
        targetGraphic->stateTint = disabledColor;
    else if (IsPressed())
        targetGraphic->stateTint = pressedColor;
    else
        targetGraphic->stateTint = normalColor;
}

}  // namespace Tallgrass::Engine
