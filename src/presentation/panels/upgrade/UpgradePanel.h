#pragma once

namespace Tallgrass::Engine {
class SpriteLibrary;
}

namespace Tallgrass::Presentation::Farm {
struct FarmPlan;
}

namespace Tallgrass::Presentation::Hud {
struct HudParts;
}

namespace Tallgrass::Presentation::Panels {

class UpgradeUIController;

// The upgrade panel on the panels' canvas ("UpgradePanel/canvas/..."): a page per area
// of `plan` ("ContentPanel/Home/Dog/..."), opened by the HUD's upgrade button, which it
// shows.
UpgradeUIController& BuildUpgradePanel(const Hud::HudParts& hud, const Farm::FarmPlan& plan,
                                       const Engine::SpriteLibrary& sprites);

}  // namespace Tallgrass::Presentation::Panels
