#pragma once

namespace Tallgrass::Engine {
class SpriteLibrary;
}

namespace Tallgrass::Presentation::Hud {
struct HudParts;
}

namespace Tallgrass::Presentation::Panels {

class BoosterUIController;

// The booster drawer on the HUD ("HUD/BoosterPanel/boostersContainerGO/<Booster>/..."),
// behind the bottom bar it slides out of, with its button and badge in the bar, the
// running boosters' indicators under the hearts ("HUD/boostindicators/<Booster>") and
// the description popup on the panels' canvas ("Panels/BoosterDescription/...").
BoosterUIController& BuildBoosterPanel(const Hud::HudParts& hud, const Engine::SpriteLibrary& sprites);

}  // namespace Tallgrass::Presentation::Panels
