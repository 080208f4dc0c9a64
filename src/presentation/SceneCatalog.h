#pragma once

// The scenes the program can open by name ("game", the default, and "gallery"). A
// builder fills the application's fresh scene.
//
//   OpenScene(app, "game", {.showFrameTime = true, .lifecycle = &lifecycle,
//                           .notifications = {&app.Paused, &app.QuitRequested}});

#include <functional>
#include <string>
#include <vector>

#include "presentation/session/GameDriver.h"

namespace Tallgrass::Engine {
class Application;
}

namespace Tallgrass::Models {
class GameLifecycle;
}

namespace Tallgrass::Presentation {

struct SceneSettings;
using SceneBuilder = std::function<void(Engine::Application& app, const SceneSettings& settings)>;

struct SceneEntry {
    SceneBuilder build;
    // A scene with a loading screen declares the game ready itself, once its opening
    // animation has ended.
    bool hasLoadingScreen = false;
};

const SceneEntry* FindScene(const std::string& name);

// What every scene gets besides its own objects.
struct SceneSettings {
    bool showFrameTime = false;  // --fps
    // The opening splash of a scene with a loading screen: in the window, and in a
    // script given --splash.
    bool showSplash = false;
    // The game the scene runs, or none (a scene shown without a game).
    Models::GameLifecycle* lifecycle = nullptr;
    // The platform's pause and quit notifications, which reach the game's life cycle.
    Session::GameDriver::Notifications notifications{};
};

// Builds the named scene (which must exist) with what every scene shares: the game's
// driver when there is a game, the tween runner, the icon lookup and the developer's
// frame-time label (F3 toggles it). Throws DataError when the game's shipped data or
// its sound table is broken.
void OpenScene(Engine::Application& app, const std::string& name, const SceneSettings& settings);
std::vector<std::string> SceneNames();
inline constexpr const char* DefaultSceneName = "game";

}  // namespace Tallgrass::Presentation
