#include "app/GameHost.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "core/Log.h"
#include "core/Quote.h"
#include "core/Servarium.h"
#include "platform/net/SystemNetworkReachability.h"
#include "services/localization/L10n.h"

namespace Tallgrass::App {

LocalDateTime StartTime(const Options& options) {
    if (!options.clock) return SystemClock().Now();
    auto parsed = LocalDateTime::ParseIso(*options.clock);
    if (!parsed) throw std::invalid_argument("--clock needs yyyy-MM-ddTHH:mm:ss, not " + Quoted(*options.clock));
    return *parsed;
}

GameHost::GameHost(const Options& opts, IClock& hostClock, DataFolderUse folderUse, LogLevel stderrMinimum)
    : options(opts), clock(hostClock), random(opts.seed), stderrSink(stderrMinimum), dataDirectory(opts.dataDir) {
    // First, so a missing folder throws before anything is registered. The tables are
    // found from the program's own place, so any working directory will do.
    resources = std::make_unique<ResourceLoader>(ResourceLoader::FindRoot(options.resources));
    // The shipped files do not change while the game runs: each is read once.
    resources->KeepReadings();
    Servarium::Register<ResourceLoader>(resources.get());
    Servarium::Register<IClock>(&clock);
    Servarium::Register<IRandom>(&random);
    Servarium::Register<Persistence::DataDirectory>(&dataDirectory);
    Servarium::Register<ILogSink>(&stderrSink);
    if (folderUse == DataFolderUse::Game) {
        std::error_code error;
        std::filesystem::create_directories(options.dataDir, error);
        fileSink = std::make_unique<FileLogSink>(options.dataDir / "tallgrass.log");
        if (fileSink->IsOpen()) {
            Servarium::Register<ILogSink>(fileSink.get());
        } else {
            Log::Warning("Cannot write the log file in " + options.dataDir.string());
        }
    }
    reachability = std::make_unique<Engine::SystemNetworkReachability>(options.Has("--offline"));
    Servarium::Register<Services::Ads::INetworkReachability>(reachability.get());
}

GameHost::~GameHost() {
    EndLaunch();
    Servarium::Unregister<Services::Ads::INetworkReachability>(reachability.get());
    Servarium::Unregister<Persistence::DataDirectory>(&dataDirectory);
    Servarium::Unregister<ResourceLoader>(resources.get());
    if (fileSink && Servarium::HasRegistered<ILogSink>(fileSink.get())) Servarium::Unregister<ILogSink>(fileSink.get());
    Servarium::Unregister<ILogSink>(&stderrSink);
    Servarium::Unregister<IRandom>(&random);
    Servarium::Unregister<IClock>(&clock);
}

Models::GameLifecycle& GameHost::Launch(Models::SaveUse saveUse) {
    EndLaunch();
    // Before the preferences and the save are read: they are this run's alone.
    if (saveUse != Models::SaveUse::None && !folderLock)
        folderLock = std::make_unique<Persistence::DataFolderLock>(options.dataDir);
    preferences = std::make_unique<Persistence::PreferenceStore>(options.dataDir / Persistence::PreferenceStore::FileName);
    Servarium::Register<Persistence::PreferenceStore>(preferences.get());
    // Before the game exists, so its first progression event finds the wrapper. Tools
    // that only study the game (no save) send nothing: their level-ups are not play.
    analytics = Helpers::Analytics::StartAnalytics(options.dataDir, saveUse != Models::SaveUse::None);
    analytics.FollowAppPause(Models::GameControllerBase::AppPaused);
    lifecycle = std::make_unique<Models::GameLifecycle>(saveUse);
    return *lifecycle;
}

void GameHost::EndLaunch() {
    lifecycle.reset();
    // The next launch starts its own analytics; the old wrapper must leave first.
    analytics = {};
    // A new launch reads the language and the preferences from the disk again.
    Services::Localization::L10n::ResetInstance();
    if (preferences) Servarium::Unregister<Persistence::PreferenceStore>(preferences.get());
    preferences.reset();
}

}  // namespace Tallgrass::App
