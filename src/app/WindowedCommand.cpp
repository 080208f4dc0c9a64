#include "app/WindowedCommand.h"

#include <iostream>
#include <stdexcept>

#include "app/EngineOptions.h"
#include "app/GameHost.h"
#include "app/SystemLinkOpener.h"
#include "core/Clock.h"
#include "core/Servarium.h"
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
        GameHost host(options, clock);
        // A player's window opens links in the system's browser.
        SystemLinkOpener linkOpener;
        Servarium::Register<Services::Links::ILinkOpener>(&linkOpener);
        struct Unregister {
            SystemLinkOpener* opener;
            ~Unregister() { Servarium::Unregister<Services::Links::ILinkOpener>(opener); }
        } unregister{&linkOpener};
        // The gallery shows the widgets; it plays no game and keeps no save.
        Models::GameLifecycle* lifecycle = gallery ? nullptr : &host.Launch(Models::SaveUse::LoadAndSave);
        auto app = Engine::Application::CreateWindowed(size, "Tallgrass", Engine::SpriteLibrary(host.Resources().Root()));
        Presentation::OpenScene(*app, sceneName,
                                {.showFrameTime = options.Has("--fps"),
                                 .showSplash = true,
                                 .lifecycle = lifecycle,
                                 .notifications = {&app->Paused, &app->QuitRequested}});
        // The game saves when the quit request arrives, before the loop ends.
        app->Run();
        app->ResetScene();
    } catch (const std::runtime_error& error) {
        std::cerr << "tallgrass: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace Tallgrass::App
