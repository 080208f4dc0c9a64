#include "app/web/BrowserCommand.h"

#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include <emscripten.h>

#include "app/EngineOptions.h"
#include "app/GameHost.h"
#include "app/SystemLinkOpener.h"
#include "app/script/UiListing.h"
#include "core/Clock.h"
#include "core/Servarium.h"
#include "platform/app/Application.h"
#include "presentation/SceneCatalog.h"

namespace Tallgrass::App {
namespace {

// Everything the running game needs. main returns while the page plays on, so none
// of it may live on main's stack; it lives as long as the page.
struct BrowserGame {
    SystemClock clock;
    // Links open in a new tab (SDL_OpenURL in the page).
    SystemLinkOpener linkOpener;
    std::unique_ptr<GameHost> host;
    std::unique_ptr<Engine::Application> app;
    // The last answer of tallgrass_ui(), kept until the next call.
    std::string uiText;
};

BrowserGame* running = nullptr;

}  // namespace

int RunBrowserCommand(const Options& options) {
    const bool gallery = options.command == "gallery";
    std::string sceneName;
    try {
        sceneName = gallery ? "gallery" : SceneOption(options, Presentation::DefaultSceneName);
    } catch (const std::invalid_argument& error) {
        std::cerr << "tallgrass: " << error.what() << '\n';
        return 2;
    }
    auto game = std::make_unique<BrowserGame>();
    try {
        // The console shows warnings and errors, as the window's terminal does.
        game->host = std::make_unique<GameHost>(options, game->clock,
                                                gallery ? GameHost::DataFolderUse::ReadOnly : GameHost::DataFolderUse::Game,
                                                options.Has("--verbose") ? LogLevel::Info : LogLevel::Warning);
        Servarium::Register<Services::Links::ILinkOpener>(&game->linkOpener);
        Models::GameLifecycle* lifecycle = gallery ? nullptr : &game->host->Launch(Models::SaveUse::LoadAndSave);
        // The page's canvas: its size is the page's, the window size only a start.
        game->app = Engine::Application::CreateWindowed(DefaultWindowSize, "Tallgrass",
                                                        Engine::SpriteLibrary(game->host->Resources().Root()));
        Presentation::OpenScene(*game->app, sceneName,
                                {.showFrameTime = options.Has("--fps"),
                                 .showSplash = true,
                                 .lifecycle = lifecycle,
                                 .notifications = {&game->app->Paused, &game->app->QuitRequested}});
    } catch (const std::runtime_error& error) {
        std::cerr << "tallgrass: " << error.what() << '\n';
        return 1;
    }
    running = game.release();
    running->app->RunInBrowser();
    return 0;
}

}  // namespace Tallgrass::App

// What the page calls (web/page.js).
extern "C" {

// The `ui` listing as JSON text; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* tallgrass_ui() {
    using Tallgrass::App::running;
    if (!running) return "{\"elements\":[]}";
    running->uiText =
        Tallgrass::App::UiListing(*running->app).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return running->uiText.c_str();
}

// The page was hidden (1) or shown again (0).
EMSCRIPTEN_KEEPALIVE void tallgrass_page_hidden(int hidden) {
    using Tallgrass::App::running;
    if (running) running->app->PageHidden(hidden != 0);
}
}
