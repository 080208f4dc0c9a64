#pragma once

#include <memory>

#include "app/CommandLine.h"
#include "app/script/BonusOffers.h"
#include "app/script/BoosterTimeAway.h"
#include "app/script/MaxUpgradeCostReports.h"
#include "core/Clock.h"
#include "game/Game.h"
#include "core/LogSinks.h"
#include "core/Random.h"
#include "core/ResourceLoader.h"
#include "services/analytics/AnalyticsSetup.h"
#include "persistence/DataDirectory.h"
#include "persistence/PreferenceStore.h"

namespace Tallgrass::Engine {
class Application;
class SystemNetworkReachability;
}

namespace Tallgrass::App {

// A game run without a window, for scripts and tools: the fake clock, the seeded
// random source, the log sinks and the one game, registered where the model finds
// them. Frames advance the model and the clock together.
class GameSession {
public:
    // Whether the run reads and writes the save in the data directory. Tools that only
    // study the game (the simulator) must never overwrite the player's save.
    enum class SaveUse { LoadAndSave, LoadOnly, None };

    explicit GameSession(const Options& options, SaveUse saveUse = SaveUse::LoadAndSave);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Raised on every pause notification after the first: true when the app goes to
    // the background, false when it returns.
    static inline StaticEvent<bool> AppPaused;

    // Starts the game the way a launch of the app does: the saved game from the data
    // directory or a fresh one, replanted, saved once, announced as loaded.
    void Start();
    // The platform's pause notification: true when the app goes to the background.
    void Pause(bool pauseStatus);
    // The app closes: the game and the language choice are saved.
    void Quit();
    // Quits and starts again in the same data directory, as a relaunch would.
    void Restart();
    // One frame of `deltaTime` seconds: the per-frame update, the end-of-frame
    // notification, and the clock moves on. With the engine open, the frame also polls
    // SDL events (input) and runs the scene; it is drawn when a screenshot is taken.
    void Frame(float deltaTime);
    // Opens the headless engine: a software renderer on a surface of --size pixels
    // (540x960 by default) showing the scene --scene names ("game" by default).
    // Throws std::invalid_argument for a bad option.
    void StartEngine();
    // The engine, or null before StartEngine.
    Engine::Application* GetEngine() { return engine.get(); }

    Models::Game& Game() { return *game; }
    FakeClock& Clock() { return clock; }
    ResourceLoader& Resources() { return *resources; }
    // The bonus panel's stand-in.
    BonusOffers& Offers() { return *bonusOffers; }
    const Options& GetOptions() const { return options; }

private:
    Options options;
    FakeClock clock;
    SeededRandom random;
    StderrLogSink stderrSink;
    std::unique_ptr<FileLogSink> fileSink;
    std::unique_ptr<ResourceLoader> resources;
    Helpers::Analytics::AnalyticsSetup analytics;
    Persistence::DataDirectory dataDirectory;
    std::unique_ptr<Persistence::PreferenceStore> preferences;
    std::unique_ptr<Models::Game> game;
    std::unique_ptr<Engine::Application> engine;
    // What the ads see of the network; --offline says there is none.
    std::unique_ptr<Engine::SystemNetworkReachability> reachability;
    bool isFirstPause = true;
    // The scene's stand-ins: they listen from before the first start.
    std::unique_ptr<BonusOffers> bonusOffers;
    std::unique_ptr<MaxUpgradeCostReports> maxUpgradeCostReports;
    std::unique_ptr<BoosterTimeAway> boosterTimeAway;
    SaveUse saveUse;

    // Ends the run's game and the services a new launch builds again.
    void Stop();
    void SaveGameAndLanguage();
};

// The start of the fake clock: --clock, else the machine's local time now.
LocalDateTime StartTime(const Options& options);

}  // namespace Tallgrass::App
