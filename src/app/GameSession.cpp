#include "app/GameSession.h"

#include <stdexcept>

#include "app/EngineOptions.h"
#include "app/WindowPreferences.h"
#include "core/Servarium.h"
#include "game/Game.h"
#include "persistence/PreferenceStore.h"
#include "platform/app/Application.h"
#include "presentation/SceneCatalog.h"
#include "presentation/farm/UpgradeCostReports.h"
#include "presentation/panels/boosters/BoosterTimeAway.h"
#include "presentation/panels/bonus/BonusOffering.h"
#include "presentation/vehicles/SideBoosterTimeAway.h"

namespace Tallgrass::App {
namespace {

// Frames of no time that let a scene finish its start-up (the views are bound a frame
// after the scene started) before the first scripted command.
constexpr int MaxStartUpFrames = 8;

}  // namespace

GameSession::GameSession(const Options& options, Models::SaveUse use, View sessionView)
    : clock(StartTime(options)),
      // A run that keeps no save (a simulation, the gallery in the player's folder)
      // leaves no log or folder behind either.
      host(options, clock,
           use == Models::SaveUse::LoadAndSave ? GameHost::DataFolderUse::Game : GameHost::DataFolderUse::ReadOnly),
      saveUse(use),
      view(sessionView) {
    Servarium::Register<Services::Links::ILinkOpener>(&links);
}

GameSession::~GameSession() {
    Stop();
    Servarium::Unregister<Services::Links::ILinkOpener>(&links);
}

void GameSession::Start() {
    gameReady = false;
    gameReadyConnection = Models::GameBase::GameReady.Subscribe([this] { gameReady = true; });
    Models::GameLifecycle& lifecycle = host.Launch(saveUse);
    if (view == View::None) {
        // They listen from before the start, as the scene's panels would.
        bonusOffering = std::make_unique<Presentation::Panels::BonusOffering>();
        boosterTimeAway = std::make_unique<Presentation::Panels::BoosterTimeAway>();
        sideBoosterTimeAway = std::make_unique<Presentation::Vehicles::SideBoosterTimeAway>();
        upgradeCostReports = std::make_unique<Presentation::Farm::UpgradeCostReports>();
        lifecycle.StartWithoutScene();
        return;
    }
    const Options& options = host.GetOptions();
    const Engine::Vector2 size = WindowSizeOption(options);
    const std::string scene = SceneOption(options, Presentation::DefaultSceneName);
    const bool relaunch = engine != nullptr;
    if (!engine) engine = Engine::Application::CreateHeadless(size, Engine::SpriteLibrary(host.Resources().Root()));
    FollowFullscreen();
    Presentation::OpenScene(*engine, scene,
                            {.showFrameTime = options.Has("--fps"),
                             .showSplash = options.Has("--splash"),
                             .lifecycle = &lifecycle,
                             .notifications = {&engine->Paused, &engine->QuitRequested}});
    for (int i = 0; i < MaxStartUpFrames && !lifecycle.IsLoaded(); ++i) Frame(0);
    // The engine says once that the app runs, at its first frame; a relaunch in the same
    // engine hears it from here.
    if (relaunch) lifecycle.Pause(false);
}

void GameSession::FollowFullscreen() {
    fullscreenConnection.Disconnect();
    // A launch starts as the player left the window; a run that keeps nothing starts
    // in a window.
    auto* preferences = Servarium::RequestIfRegistered<Persistence::PreferenceStore>();
    const bool remembers = preferences && saveUse == Models::SaveUse::LoadAndSave;
    engine->SetFullscreen(remembers && RememberedFullscreen(*preferences));
    if (!remembers) return;
    fullscreenConnection = engine->FullscreenChanged.Subscribe([](bool fullscreen) {
        if (auto* store = Servarium::RequestIfRegistered<Persistence::PreferenceStore>())
            RememberFullscreen(*store, fullscreen);
    });
}

void GameSession::Pause(bool pauseStatus) {
    if (auto* lifecycle = host.Lifecycle()) lifecycle->Pause(pauseStatus);
}

void GameSession::Quit() {
    if (auto* lifecycle = host.Lifecycle()) lifecycle->Quit();
}

void GameSession::Restart() {
    Quit();
    Stop();
    Start();
}

void GameSession::Stop() {
    // The scene and the rules hold the game; they go before it.
    if (engine) engine->ResetScene();
    upgradeCostReports.reset();
    boosterTimeAway.reset();
    sideBoosterTimeAway.reset();
    bonusOffering.reset();
    host.EndLaunch();
}

Models::Game& GameSession::Game() {
    Models::GameLifecycle* lifecycle = host.Lifecycle();
    if (!lifecycle || !lifecycle->HasGame()) throw std::logic_error("The session has no game before Start");
    return lifecycle->Game();
}

Presentation::Panels::BonusOffering* GameSession::Offers() {
    return Servarium::RequestIfRegistered<Presentation::Panels::BonusOffering>();
}

void GameSession::Frame(float deltaTime) {
    if (engine) {
        engine->PollEvents();
        engine->UpdateScene(deltaTime);
    } else if (auto* lifecycle = host.Lifecycle()) {
        lifecycle->Update(deltaTime);
        lifecycle->EndOfFrameUpdate();
    }
    clock.Advance(deltaTime);
}

}  // namespace Tallgrass::App
