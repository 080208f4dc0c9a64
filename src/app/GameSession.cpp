#include "app/GameSession.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "app/EngineOptions.h"
#include "core/Servarium.h"
#include "platform/app/Application.h"
#include "presentation/SceneCatalog.h"

namespace Tallgrass::App {

LocalDateTime StartTime(const Options& options) {
    if (!options.clock) return SystemClock().Now();
    auto parsed = LocalDateTime::ParseIso(*options.clock);
    if (!parsed) throw std::invalid_argument("--clock needs yyyy-MM-ddTHH:mm:ss, not \"" + *options.clock + "\"");
    return *parsed;
}

GameSession::GameSession(const Options& opts) : options(opts), clock(StartTime(opts)), random(opts.seed) {
    // First, so a missing folder throws before anything is registered. The tables are
    // found from the program's own place, so any working directory will do.
    resources = std::make_unique<ResourceLoader>(ResourceLoader::FindRoot(options.resources));
    Servarium::Register<ResourceLoader>(resources.get());
    // Headless runs send no analytics: the wrapper exists, switched off, so level
    // events are dropped without an error line each.
    analytics.Start();
    Servarium::Register<IClock>(&clock);
    Servarium::Register<IRandom>(&random);
    Servarium::Register<ILogSink>(&stderrSink);
    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    fileSink = std::make_unique<FileLogSink>(options.dataDir / "tallgrass.log");
    if (fileSink->IsOpen()) {
        Servarium::Register<ILogSink>(fileSink.get());
    } else {
        Log::Warning("Cannot write the log file in " + options.dataDir.string());
    }
}

GameSession::~GameSession() {
    engine.reset();
    game.reset();
    if (resources) Servarium::Unregister<ResourceLoader>(resources.get());
    if (fileSink && Servarium::HasRegistered<ILogSink>(fileSink.get())) Servarium::Unregister<ILogSink>(fileSink.get());
    Servarium::Unregister<ILogSink>(&stderrSink);
    Servarium::Unregister<IRandom>(&random);
    Servarium::Unregister<IClock>(&clock);
}

void GameSession::Start() {
    game = Models::Game::CreateNew();
    // Nothing to bind or replant headless: a fresh game is loaded at once.
    game->OnGameLoaded();
}

void GameSession::StartEngine() {
    const Engine::Vector2 size = WindowSizeOption(options);
    const std::string scene = SceneOption(options, Presentation::DefaultSceneName);
    engine = Engine::Application::CreateHeadless(size, Engine::SpriteLibrary(resources->Root()));
    (*Presentation::FindScene(scene))(*engine);
}

void GameSession::Frame(float deltaTime) {
    if (engine) engine->PollEvents();
    game->Update(deltaTime);
    if (engine) engine->UpdateScene(deltaTime);
    game->EndOfFrameUpdate();
    if (engine) engine->Render();
    clock.Advance(deltaTime);
}

}  // namespace Tallgrass::App
