#pragma once

// The scenes the program can open by name ("game", the default, and "gallery"). A
// builder fills the application's fresh scene.
//
//   if (auto* build = FindScene("gallery")) (*build)(app);

#include <functional>
#include <string>
#include <vector>

namespace Tallgrass::Engine {
class Application;
}

namespace Tallgrass::Presentation {

using SceneBuilder = std::function<void(Engine::Application& app)>;

const SceneBuilder* FindScene(const std::string& name);
std::vector<std::string> SceneNames();
inline constexpr const char* DefaultSceneName = "game";

}  // namespace Tallgrass::Presentation
