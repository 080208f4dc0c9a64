#include "app/WindowedCommand.h"

#include <iostream>
#include <stdexcept>

#include "app/EngineOptions.h"
#include "app/GameHost.h"
#include "app/SystemLinkOpener.h"
#include "app/WindowPreferences.h"
#include "core/Clock.h"
#include "core/Servarium.h"
#include "persistence/PreferenceStore.h"
#include "platform/app/Application.h"
#include "presentation/SceneCatalog.h"

namespace Tallgrass::App {

int RunWindowedCommand(const Options& options) {
    const bool gallery = options.command == "gallery";
    std::string sceneName;
    Engine::Vector2 size;
    try {
        sceneName = gallery ? "gallery" : SceneOption(options, Presentation::DefaultSceneName);
        size = WindowSizeOption(options);
    } catch (const std::invalid_argument& error) {
        std::cerr << "tallgrass: " << error.what() << '\n';
        return 2;
    }
    SystemClock clock;
    try {
        // No folder is touched and no game loaded for a window nobody could see.
        Engine::Application::RequireDisplay();
        // The gallery plays no game of the player's: it leaves the player's folder alone.
        const bool keepsFiles = !gallery || !IsPlayersDataFolder(options.dataDir);
        GameHost host(options, clock, keepsFiles ? GameHost::DataFolderUse::Game : GameHost::DataFolderUse::ReadOnly,
                      options.Has("--verbose") ? LogLevel::Info : LogLevel::Warning);
        // A player's window opens links in the system's browser.
        SystemLinkOpener linkOpener;
        Servarium::Register<Services::Links::ILinkOpener>(&linkOpener);
        struct Unregister {
            SystemLinkOpener* opener;
            ~Unregister() { Servarium::Unregister<Services::Links::ILinkOpener>(opener); }
        } unregister{&linkOpener};
        // The gallery shows the widgets; it plays no game and keeps no save.
        Models::GameLifecycle* lifecycle = gallery ? nullptr : &host.Launch(Models::SaveUse::LoadAndSave);
        auto* preferences = lifecycle ? Servarium::RequestIfRegistered<Persistence::PreferenceStore>() : nullptr;
        Engine::WindowPlacement placement;
        placement.size = size;
        if (preferences) placement = RememberedPlacement(*preferences, placement, options.Value("--size").has_value());
        auto app = Engine::Application::CreateWindowed(placement, "Tallgrass",
                                                       Engine::SpriteLibrary(host.Resources().Root()));
        ScopedConnection fullscreen;
        if (preferences)
            fullscreen = app->FullscreenChanged.Subscribe(
                [preferences](bool value) { RememberFullscreen(*preferences, value); });
        Presentation::OpenScene(*app, sceneName,
                                {.showFrameTime = options.Has("--fps"),
                                 .showSplash = true,
                                 .lifecycle = lifecycle,
                                 .notifications = {&app->Paused, &app->QuitRequested}});
        // The game saves when the quit request arrives, before the loop ends.
        app->Run();
        if (preferences) {
            RememberPlacement(*preferences, app->Placement());
            preferences->Save();
        }
        app->ResetScene();
    } catch (const Engine::NoDisplayError& error) {
        std::cerr << "tallgrass: " << error.what()
                  << ": play a headless game with tallgrass script FILE (see tallgrass --help)\n";
        return 1;
    } catch (const std::runtime_error& error) {
        std::cerr << "tallgrass: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace Tallgrass::App
