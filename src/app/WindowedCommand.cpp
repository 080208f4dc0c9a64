#include "app/WindowedCommand.h"

#include <iostream>
#include <stdexcept>

#include "app/EngineOptions.h"
#include "core/Clock.h"
#include "core/LogSinks.h"
#include "core/Random.h"
#include "core/ResourceLoader.h"
#include "core/Servarium.h"
#include "platform/app/Application.h"
#include "platform/net/SystemNetworkReachability.h"
#include "services/analytics/AnalyticsSetup.h"
#include "presentation/SceneCatalog.h"

namespace Tallgrass::App {

int RunWindowedCommand(const Options& options) {
    // The farm scene is not built yet: play shows the gallery too.
    const std::string fallback = "gallery";
    std::string sceneName;
    Engine::Vector2 size;
    try {
        sceneName = SceneOption(options, fallback);
        size = WindowSizeOption(options);
    } catch (const std::invalid_argument& error) {
        std::cerr << "tallgrass: " << error.what() << '\n';
        return 2;
    }
    SystemClock clock;
    SeededRandom random(options.seed);
    StderrLogSink log;
    Servarium::Register<IClock>(&clock);
    Servarium::Register<IRandom>(&random);
    Servarium::Register<ILogSink>(&log);
    int status = 0;
    try {
        ResourceLoader resources(ResourceLoader::FindRoot(options.resources));
        Servarium::Register<ResourceLoader>(&resources);
        Engine::SystemNetworkReachability reachability(options.Has("--offline"));
        Servarium::Register<Services::Ads::INetworkReachability>(&reachability);
        {
            auto analytics = Helpers::Analytics::StartAnalytics(options.dataDir);
            auto app = Engine::Application::CreateWindowed(size, "Tallgrass", Engine::SpriteLibrary(resources.Root()));
            analytics.FollowAppPause(app->Paused);
            Presentation::OpenScene(*app, sceneName, {.showFrameTime = options.Has("--fps")});
            app->Run();
        }
        Servarium::Unregister<Services::Ads::INetworkReachability>(&reachability);
        Servarium::Unregister<ResourceLoader>(&resources);
    } catch (const std::runtime_error& error) {
        std::cerr << "tallgrass: " << error.what() << '\n';
        status = 1;
    }
    Servarium::Unregister<ILogSink>(&log);
    Servarium::Unregister<IRandom>(&random);
    Servarium::Unregister<IClock>(&clock);
    return status;
}

}  // namespace Tallgrass::App
