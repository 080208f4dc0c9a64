#include "app/GameSession.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "app/EngineOptions.h"
#include "app/tools/DataCheck.h"
#include "core/Log.h"
#include "core/Servarium.h"
#include "economy/Generator.h"
#include "economy/bonus/BonusManager.h"
#include "persistence/SaveFileVersionInfo.h"
#include "persistence/Serializer.h"
#include "platform/app/Application.h"
#include "platform/net/SystemNetworkReachability.h"
#include "presentation/SceneCatalog.h"
#include "services/localization/L10n.h"

namespace Tallgrass::App {

LocalDateTime StartTime(const Options& options) {
    if (!options.clock) return SystemClock().Now();
    auto parsed = LocalDateTime::ParseIso(*options.clock);
    if (!parsed) throw std::invalid_argument("--clock needs yyyy-MM-ddTHH:mm:ss, not \"" + *options.clock + "\"");
    return *parsed;
}

GameSession::GameSession(const Options& opts, SaveUse use)
    : options(opts), clock(StartTime(opts)), random(opts.seed), dataDirectory(opts.dataDir), saveUse(use) {
    // First, so a missing folder throws before anything is registered. The tables are
    // found from the program's own place, so any working directory will do.
    resources = std::make_unique<ResourceLoader>(ResourceLoader::FindRoot(options.resources));
    Servarium::Register<ResourceLoader>(resources.get());
    Servarium::Register<IClock>(&clock);
    Servarium::Register<IRandom>(&random);
    Servarium::Register<Persistence::DataDirectory>(&dataDirectory);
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
    if (reachability) Servarium::Unregister<Services::Ads::INetworkReachability>(reachability.get());
    Stop();
    Servarium::Unregister<Persistence::DataDirectory>(&dataDirectory);
    if (resources) Servarium::Unregister<ResourceLoader>(resources.get());
    if (fileSink && Servarium::HasRegistered<ILogSink>(fileSink.get())) Servarium::Unregister<ILogSink>(fileSink.get());
    Servarium::Unregister<ILogSink>(&stderrSink);
    Servarium::Unregister<IRandom>(&random);
    Servarium::Unregister<IClock>(&clock);
}

void GameSession::Start() {
    using Services::Serializer::Serializer;
    // Start-up step 1: the scene root registers itself; headless, the session is the
    // root and the platform's services come first.
    isFirstPause = true;
    preferences = std::make_unique<Persistence::PreferenceStore>(options.dataDir / Persistence::PreferenceStore::FileName);
    Servarium::Register<Persistence::PreferenceStore>(preferences.get());
    // Before the game exists, so its first progression event finds the wrapper. Tools
    // that only study the game (no save) send nothing: their level-ups are not play.
    analytics = Helpers::Analytics::StartAnalytics(options.dataDir, saveUse != SaveUse::None);
    analytics.FollowAppPause(AppPaused);

    // A launch builds the scene anew: its panel and views, and the run's bonuses.
    Models::Bonus::BonusManager::ResetForNewRun();
    bonusOffers = std::make_unique<BonusOffers>();
    maxUpgradeCostReports = std::make_unique<MaxUpgradeCostReports>();
    boosterTimeAway = std::make_unique<BoosterTimeAway>();
    // The shipped data first: a broken table, catalog, sound table or language file stops
    // start-up before the save is touched, also when a save means the tables would not
    // be needed this run, and instead of failing the save's reading and sending it aside.
    VerifyShippedData();
    // Start-up step 2: the saved game, restored and announced as deserialized.
    if (saveUse != SaveUse::None) game = Serializer::Deserialize<Models::Game>();
    // Start-up step 3: without one, a fresh game.
    if (!game) game = Models::Game::CreateNew();
    // Start-up step 4: the save-file version.
    if (saveUse == SaveUse::LoadAndSave) Models::SaveFileVersionInfo::SaveVersion();

    // Start-up step 5 waits a frame for the scene views; there are none headless.
    // Start-up step 6: bind every generator to its environment and replant the planted.
    for (auto& environment : game->Environments()) {
        for (auto& generatorBase : environment->generatorBases) {
            auto* generator = dynamic_cast<Models::Generator*>(generatorBase.get());
            if (!generator) continue;
            generator->Environment = environment.get();
            if (generator->IsPlanted) game->PlantGenerator(*generator, true);
        }
    }
    // Start-up step 7: save once.
    if (saveUse == SaveUse::LoadAndSave) Serializer::Serialize(*game);
    // Start-up step 8: the game is loaded.
    game->OnGameLoaded();
    // Headless there is no opening animation: the game is ready once it is loaded.
    game->OnGameReady();

    // The platform's first notification that the app is running, which the pause
    // handling ignores.
    Pause(false);
}

void GameSession::SaveGameAndLanguage() {
    if (saveUse != SaveUse::LoadAndSave) return;
    Services::Serializer::Serializer::Serialize(*game);
    Services::Localization::L10n::Serialize();
}

void GameSession::Pause(bool pauseStatus) {
    if (pauseStatus) {
        SaveGameAndLanguage();
        Log::Info("Serializer worked");
    }
    if (isFirstPause) {
        isFirstPause = false;
        return;
    }
    if (pauseStatus && !game->IsFirstSessionEnded) game->IsFirstSessionEnded = true;
    AppPaused.Raise(pauseStatus);
}

void GameSession::Quit() { SaveGameAndLanguage(); }

void GameSession::Restart() {
    Quit();
    Stop();
    Start();
}

void GameSession::Stop() {
    game.reset();
    // The next launch starts its own analytics; the old wrapper must leave first.
    analytics = {};
    // A new launch reads the language and the preferences from the disk again.
    Services::Localization::L10n::ResetInstance();
    if (preferences) Servarium::Unregister<Persistence::PreferenceStore>(preferences.get());
    preferences.reset();
}

void GameSession::StartEngine() {
    const Engine::Vector2 size = WindowSizeOption(options);
    const std::string scene = SceneOption(options, Presentation::DefaultSceneName);
    reachability = std::make_unique<Engine::SystemNetworkReachability>(options.Has("--offline"));
    Servarium::Register<Services::Ads::INetworkReachability>(reachability.get());
    engine = Engine::Application::CreateHeadless(size, Engine::SpriteLibrary(resources->Root()));
    Presentation::OpenScene(*engine, scene, {.showFrameTime = options.Has("--fps")});
}

void GameSession::Frame(float deltaTime) {
    if (engine) engine->PollEvents();
    game->Update(deltaTime);
    if (engine) engine->UpdateScene(deltaTime);
    game->EndOfFrameUpdate();
    // Drawing only reads the scene, so a headless frame needs none: a screenshot draws
    // the current frame when it is taken. This keeps long scripts fast.
    clock.Advance(deltaTime);
}

}  // namespace Tallgrass::App
