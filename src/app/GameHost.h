#pragma once

#include <memory>

#include "app/CommandLine.h"
#include "core/Clock.h"
#include "core/LogSinks.h"
#include "core/Random.h"
#include "core/ResourceLoader.h"
#include "game/GameLifecycle.h"
#include "persistence/DataDirectory.h"
#include "persistence/DataFolderLock.h"
#include "persistence/PreferenceStore.h"
#include "services/analytics/AnalyticsSetup.h"

namespace Tallgrass::Engine {
class SystemNetworkReachability;
}

namespace Tallgrass::App {

// What a run of the program registers for the game to find, whoever hosts it (the
// window, a script, a tool): the clock it is handed, the seeded random source, the log
// on standard error and in tallgrass.log, the resources, the data folder and the
// network as the ads see it. A launch adds what a start of the app reads afresh (the
// preferences and the analytics) and the game's life cycle.
class GameHost {
public:
    // What a run keeps in the data folder besides its lock: the player's game keeps its
    // log there (and its save, through a launch); a tool or the gallery writes nothing
    // and creates no folder.
    enum class DataFolderUse { Game, ReadOnly };

    // Throws ResourceError when the resource folder cannot be found. Standard error
    // shows log lines from `stderrMinimum` up; the log file keeps every line.
    GameHost(const Options& options, IClock& clock, DataFolderUse folderUse = DataFolderUse::Game,
             LogLevel stderrMinimum = LogLevel::Info);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // A start of the app: the preference store read from the disk, the analytics, and
    // a life cycle that has not loaded yet. A launch that reads the save takes the data
    // folder for the rest of the host's life; throws Persistence::DataFolderInUse when
    // another run holds it.
    Models::GameLifecycle& Launch(Models::SaveUse saveUse);
    // The app has closed: the life cycle goes, and what the launch read is forgotten.
    void EndLaunch();

    Models::GameLifecycle* Lifecycle() { return lifecycle.get(); }
    ResourceLoader& Resources() { return *resources; }
    const Options& GetOptions() const { return options; }

private:
    Options options;
    IClock& clock;
    SeededRandom random;
    StderrLogSink stderrSink;
    std::unique_ptr<FileLogSink> fileSink;
    std::unique_ptr<ResourceLoader> resources;
    Persistence::DataDirectory dataDirectory;
    // Held from the first launch that reads the save until the host goes. A run that
    // keeps no save (a simulation) reads nothing another run writes but the
    // preferences, which are replaced whole, so it shares the folder.
    std::unique_ptr<Persistence::DataFolderLock> folderLock;
    // What the ads see of the network; --offline says there is none.
    std::unique_ptr<Engine::SystemNetworkReachability> reachability;
    std::unique_ptr<Persistence::PreferenceStore> preferences;
    Helpers::Analytics::AnalyticsSetup analytics;
    std::unique_ptr<Models::GameLifecycle> lifecycle;
};

// The start of the fake clock: --clock, else the machine's local time now. Throws
// std::invalid_argument for a --clock that is not a date and time.
LocalDateTime StartTime(const Options& options);

}  // namespace Tallgrass::App
