#pragma once

namespace Tallgrass::Engine {
class SceneObject;
class SpriteLibrary;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Panels {

class BonusUIController;

// The bonus panel on the panels' canvas ("BonusPanel/BonusPanelContainer/...") and the
// flying "+" amount on the HUD.
BonusUIController& BuildBonusPanel(Engine::SceneObject& panels, Engine::SceneObject& hud,
                                   const Engine::SpriteLibrary& sprites);

}  // namespace Tallgrass::Presentation::Panels
