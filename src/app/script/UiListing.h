#pragma once

#include <nlohmann/json.hpp>

namespace Tallgrass::Engine {
class Application;
}

namespace Tallgrass::App {

// What is on screen, as the `ui` command prints it: {"elements": [...]}, every UI
// element that draws (path, window rectangle, text, whether its button is
// interactable, what covers it, "visible": false where the window or a scroll view
// hides it) in draw order, then every tappable object; with `all` the elements that
// draw nothing too. The browser's page returns the same from tallgrass.ui().
nlohmann::ordered_json UiListing(Engine::Application& app, bool all = false);

}  // namespace Tallgrass::App
