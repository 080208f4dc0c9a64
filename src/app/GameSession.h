#pragma once

#include <memory>

#include "app/CommandLine.h"
#include "core/Clock.h"
#include "core/Game.h"
#include "core/LogSinks.h"
#include "core/Random.h"
#include "core/ResourceLoader.h"
#include "services/analytics/Analytics.h"

namespace Tallgrass::Engine {
class Application;
}

namespace Tallgrass::App {

// A game run without a window, for scripts and tools: the fake clock, the seeded
// random source, the log sinks and the one game, registered where the model finds
// them. Frames advance the model and the clock together.
class GameSession {
public:
    explicit GameSession(const Options& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Builds the game the way a start of the app does.
    void Start();
    // One frame of `deltaTime` seconds: the per-frame update, the end-of-frame
    // notification, and the clock moves on. With the engine open, the frame also polls
    // SDL events (input), runs the scene and renders it.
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
    const Options& GetOptions() const { return options; }

private:
    Options options;
    FakeClock clock;
    SeededRandom random;
    StderrLogSink stderrSink;
    std::unique_ptr<FileLogSink> fileSink;
    std::unique_ptr<ResourceLoader> resources;
    Helpers::Analytics::Analytics analytics;
    std::unique_ptr<Models::Game> game;
    std::unique_ptr<Engine::Application> engine;
};

// The start of the fake clock: --clock, else the machine's local time now.
LocalDateTime StartTime(const Options& options);

}  // namespace Tallgrass::App
