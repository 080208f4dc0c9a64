#pragma once

#include <nlohmann/json.hpp>

namespace Tallgrass::Engine {
class Application;
}

namespace Tallgrass::App {

// What is on screen, as the `ui` command prints it: {"elements": [...]}, every UI
// element (path, window rectangle, text, whether its button is interactable) in draw
// order, then every tappable object. The browser's page returns the same from its
// ui() function.
nlohmann::ordered_json UiListing(Engine::Application& app);

}  // namespace Tallgrass::App
