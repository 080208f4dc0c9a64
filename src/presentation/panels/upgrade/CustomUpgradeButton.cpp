/*
 * Moves the price text between a rest position, taken in Start, and a sunken one, as the pointer
 * goes down, leaves, returns and lifts.
 */
#include "presentation/panels/upgrade/CustomUpgradeButton.h"

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace Tallgrass::Presentation::Panels {

void CustomUpgradeButton::Start() {
    if (txtUpgradeCost) initialOffsetMinOfText = txtUpgradeCost->OffsetMin();
    difference = {0, 20};
    started = true;
}

bool CustomUpgradeButton::Interactable() const { return button && button->IsInteractable(); }

void CustomUpgradeButton::Sink(bool down) {
    // Before Start the rest position is not known, and writing the offset would lose the text's
    // place.
    if (!txtUpgradeCost || !started) return;
    // Both positions are reckoned from the stored rest offset, so sinking twice in a row goes no
    // deeper.
    txtUpgradeCost->SetOffsetMin(down ? initialOffsetMinOfText - difference : initialOffsetMinOfText);
}

void CustomUpgradeButton::OnPointerDown(const Engine::PointerEventData&) {
    if (!Interactable()) return;
    Sink(true);
    isPointerDown = true;
}

void CustomUpgradeButton::OnPointerUp(const Engine::PointerEventData&) {
    // A button that stopped being interactable under the finger (the hearts ran out)
    // still lets its price come back up.
    if (!Interactable() && !isPointerDown) return;
    Sink(false);
    isPointerDown = false;
}

void CustomUpgradeButton::OnPointerEnter(const Engine::PointerEventData&) {
    if (Interactable() && isPointerDown) Sink(true);
}

// The press stays on record here, so sliding back onto the button sinks the price again.
void CustomUpgradeButton::OnPointerExit(const Engine::PointerEventData&) {
    if (Interactable() && isPointerDown) Sink(false);
}

}  // namespace Tallgrass::Presentation::Panels
