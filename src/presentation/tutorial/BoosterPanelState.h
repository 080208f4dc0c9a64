#pragma once

#include "core/Event.h"
#include "platform/ui/ClickEvent.h"
#include "presentation/tutorial/HowToPlayStep.h"

namespace Tallgrass::Presentation::Tutorial {

// The booster drawer's button, once pressed, pops up what boosters do; the next touch
// anywhere puts it away and ends the step.
class BoosterPanelState final : public HowToPlayStep {
public:
    using HowToPlayStep::HowToPlayStep;

    void OnEnter() override;
    void OnExit() override;
    // Takes the step's action off the button, for a tutorial that goes before it was pressed.
    void RemoveButtonAction();

private:
    void OnBoosterButtonClicked();
    void OnPointerPressed();

    Engine::ClickEvent::ListenerId buttonAction = 0;
    ScopedConnection pointersPressed;
};

}  // namespace Tallgrass::Presentation::Tutorial
