/*
 * Times a press from frame to frame: going down starts it, Update adds up the time and fires the
 * long press, and lifting decides on the click and resets everything for the next press.
 */
#include "presentation/panels/upgrade/CustomButton.h"

#include "platform/ui/Image.h"

namespace Tallgrass::Presentation::Panels {

void CustomButton::OnPointerDown(const Engine::PointerEventData&) { pointerDown = true; }

void CustomButton::Update(float deltaTime) {
    if (!pointerDown) return;
    pointerDownTimer += deltaTime;
    if (pointerDownTimer > requiredHoldTime) {
        // Once only: the timer stops with the long press, so holding on repeats nothing.
        onLongPress.Invoke();
        pointerDown = false;
        longPress = true;
    }
    // With the default times, 0.6 seconds held fill (0.6 - 0.2) / (1.0 - 0.2) = 0.5. The two times
    // must differ, or this divides by zero.
    if (pointerDownTimer > clickTimeOut) SetFill((pointerDownTimer - clickTimeOut) / (requiredHoldTime - clickTimeOut));
}

void CustomButton::OnPointerUp(const Engine::PointerEventData&) {
    if (Interactable && pointerDownTimer < clickTimeOut && !longPress) onClick.Invoke();
    pointerDownTimer = 0;
    pointerDown = false;
    SetFill(0);
    longPress = false;
}

void CustomButton::SetFill(float amount) {
    if (fillImage) fillImage->fillAmount = amount;
}

}  // namespace Tallgrass::Presentation::Panels
