#pragma once

// The scenes the program can open by name ("game", the default, and "gallery"). A
// builder fills the application's fresh scene.
//
//   if (FindScene("gallery")) OpenScene(app, "gallery", {.showFrameTime = true});

#include <functional>
#include <string>
#include <vector>

namespace Tallgrass::Engine {
class Application;
}

namespace Tallgrass::Presentation {

using SceneBuilder = std::function<void(Engine::Application& app)>;

const SceneBuilder* FindScene(const std::string& name);

// What every scene gets besides its own objects.
struct SceneSettings {
    bool showFrameTime = false;  // --fps
};

// Builds the named scene (which must exist) with what every scene shares: the tween
// runner, the icon lookup and the developer's frame-time label (F3 toggles it).
void OpenScene(Engine::Application& app, const std::string& name, const SceneSettings& settings);
std::vector<std::string> SceneNames();
inline constexpr const char* DefaultSceneName = "game";

}  // namespace Tallgrass::Presentation
