#pragma once

// The game's scene: the farm under the camera, the HUD over it, the panels, and the
// services every scene of the game carries (sound, ads).

namespace Tallgrass::Engine {
class Application;
}

namespace Tallgrass::Presentation {

struct SceneSettings;

void BuildGameScene(Engine::Application& app, const SceneSettings& settings);

}  // namespace Tallgrass::Presentation
