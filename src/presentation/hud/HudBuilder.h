#pragma once

#include <vector>

namespace Tallgrass::Engine {
class Application;
class SceneObject;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Hud {

class UIController;

// What the panels attach to.
struct HudParts {
    UIController& ui;
    // The canvas the panels stand on, above the dim layer.
    Engine::SceneObject& panels;
    Engine::SceneObject& bottomBar;
    Engine::SceneObject& topBar;
    // The HUD's canvas, for what stands beside the bars (indicators, flying texts).
    Engine::SceneObject& canvas;
};

// The heads-up display over the farm: the hearts and gems counters, the level with
// its bar and level-up button, the bottom bar with the upgrade button and its badge,
// the plant arrows' notifier, the dim layer behind panels, and the opening splash
// (shown when `showSplash`).
HudParts BuildHud(Engine::Application& app, const std::vector<Engine::SceneObject*>& plantArrows,
                  Engine::SceneObject& produceInfoContainer, bool showSplash);

}  // namespace Tallgrass::Presentation::Hud
