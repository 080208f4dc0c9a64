#pragma once

namespace Tallgrass::Presentation::Hud {

// What every panel does: open and close itself. A panel that takes the dim layer
// carries this on the object it hands to UIController::AttachDimPanel, so the HUD can
// close it (another panel opens, the back key).
class IUIPanel {
public:
    virtual ~IUIPanel() = default;
    virtual void OpenPanel() = 0;
    virtual void ClosePanel() = 0;
};

}  // namespace Tallgrass::Presentation::Hud
