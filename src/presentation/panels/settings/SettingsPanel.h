#pragma once

namespace Tallgrass::Engine {
class SceneObject;
class SpriteLibrary;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Hud {
struct HudParts;
}

namespace Tallgrass::Presentation::Panels {

class SettingsUIController;

// The settings button in the HUD's bottom bar and, on the panels' canvas, the settings
// panel ("SettingsPanel/settingsPanelGO/..."), its credits ("SettingsPanel/creditsPanelGO")
// and the rate prompt ("RateUsPanel/rateUsPanel"), with the links of the shipped
// "Links.json" (throws DataError for a malformed one). The music plays on the music
// channel of the scene's `audio`.
SettingsUIController& BuildSettingsPanel(const Hud::HudParts& hud, Engine::SceneObject& audio,
                                         const Engine::SpriteLibrary& sprites);

}  // namespace Tallgrass::Presentation::Panels
