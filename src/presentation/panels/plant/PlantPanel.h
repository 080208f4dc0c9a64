#pragma once

namespace Tallgrass::Engine {
class SceneObject;
class SpriteLibrary;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Panels {

class PlantUIController;

// The plant panel on the panels' canvas ("PlantPanel/plantUIContainer/...").
PlantUIController& BuildPlantPanel(Engine::SceneObject& panels, const Engine::SpriteLibrary& sprites);

}  // namespace Tallgrass::Presentation::Panels
