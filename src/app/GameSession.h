#pragma once

#include <memory>

#include "app/CommandLine.h"
#include "app/GameHost.h"
#include "core/Clock.h"
#include "game/GameLifecycle.h"
#include "services/links/RecordingLinkOpener.h"

namespace Tallgrass::Engine {
class Application;
}

namespace Tallgrass::Presentation::Farm {
class UpgradeCostReports;
}
namespace Tallgrass::Presentation::Panels {
class BonusOffering;
class BoosterTimeAway;
}  // namespace Tallgrass::Presentation::Panels
namespace Tallgrass::Presentation::Vehicles {
class SideBoosterTimeAway;
}

namespace Tallgrass::Models {
class Game;
}

namespace Tallgrass::App {

// A game run without a window, on a fake clock that frames advance. With a scene (a
// script) it opens the headless engine and the scene --scene names, which runs the
// game's life cycle as the window does; without one (a tool) the life cycle runs on
// its own, and the rules the scene's panels carry run beside it.
class GameSession {
public:
    enum class View { Scene, None };

    explicit GameSession(const Options& options, Models::SaveUse saveUse = Models::SaveUse::LoadAndSave,
                         View view = View::None);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Starts the app: the saved game from the data directory or a fresh one, replanted,
    // saved once, announced as loaded. Throws std::invalid_argument for a bad option.
    void Start();
    // The platform's pause notification: true when the app goes to the background.
    void Pause(bool pauseStatus);
    // The app closes: the game and the language choice are saved.
    void Quit();
    // Quits and starts again in the same data directory, as a relaunch would.
    void Restart();
    // One frame of `deltaTime` seconds; the clock moves on after it. With the scene,
    // the frame polls the engine's events (input) and runs the scene, which runs the
    // game; it is drawn only when a screenshot is taken, which keeps long scripts fast.
    void Frame(float deltaTime);

    // The engine, or null without a scene.
    Engine::Application* GetEngine() { return engine.get(); }
    Models::Game& Game();
    // Whether this launch's game has been declared ready (loaded, and the opening
    // splash gone).
    bool IsGameReady() const { return gameReady; }
    // The bonus offers, as the bonus panel shows them; null in a scene without one.
    Presentation::Panels::BonusOffering* Offers();
    // Links the game asked to open: a session without a window only records them.
    const std::vector<std::string>& OpenedLinks() const { return links.Opened(); }
    FakeClock& Clock() { return clock; }
    ResourceLoader& Resources() { return host.Resources(); }
    const Options& GetOptions() const { return host.GetOptions(); }

private:
    void Stop();
    // The window's fullscreen state as the preferences remember it, and kept there.
    void FollowFullscreen();

    FakeClock clock;
    GameHost host;
    Services::Links::RecordingLinkOpener links;
    Models::SaveUse saveUse;
    View view;
    std::unique_ptr<Engine::Application> engine;
    bool gameReady = false;
    ScopedConnection gameReadyConnection;
    ScopedConnection fullscreenConnection;
    // Without a scene, the rules its panels and views carry.
    std::unique_ptr<Presentation::Panels::BonusOffering> bonusOffering;
    std::unique_ptr<Presentation::Panels::BoosterTimeAway> boosterTimeAway;
    std::unique_ptr<Presentation::Vehicles::SideBoosterTimeAway> sideBoosterTimeAway;
    std::unique_ptr<Presentation::Farm::UpgradeCostReports> upgradeCostReports;
};

}  // namespace Tallgrass::App
