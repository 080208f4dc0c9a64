#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/ClickEvent.h"
#include "platform/ui/PointerHandlers.h"

namespace Tallgrass::Engine {
class Image;
}

namespace Tallgrass::Presentation::Panels {

// A button that tells a quick tap from a long press: a release within `clickTimeOut`
// clicks, holding past `requiredHoldTime` long-presses once (the release then does
// nothing), and a release in between does nothing. While held past the tap's time, the
// fill image shows how far the hold has come. Sliding off the button does not stop the
// timing: the press lasts until the finger lifts.
class CustomButton final : public Engine::Component,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler {
public:
    float clickTimeOut = 0.2f;
    float requiredHoldTime = 1.0f;
    Engine::ClickEvent onClick;
    Engine::ClickEvent onLongPress;
    bool Interactable = true;
    // Optional: filled from 0 to 1 over the hold.
    Engine::Image* fillImage = nullptr;

    void OnPointerDown(const Engine::PointerEventData& data) override;
    void OnPointerUp(const Engine::PointerEventData& data) override;

    bool PointerDown() const { return pointerDown; }
    float PointerDownTimer() const { return pointerDownTimer; }

protected:
    void Update(float deltaTime) override;

private:
    void SetFill(float amount);

    bool pointerDown = false;
    bool longPress = false;
    float pointerDownTimer = 0;
};

}  // namespace Tallgrass::Presentation::Panels
