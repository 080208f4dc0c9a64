/*
 * Runs the complete game scene headless, so that tests can play it by object path. SetUp only
 * prepares the host and a data folder; Launch loads the game, opens the scene and creates the
 * input simulator. The helpers that reach the game, the scene or the input therefore need a Launch
 * first. Each frame polls input, updates the scene and then moves the clock on, and taps run
 * through the same Frame. A second Launch keeps the host, the engine and the data folder, and so
 * acts as a restart over the saved data.
 */
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "app/GameHost.h"
#include "common/TallgrassTest.h"
#include "economy/Generator.h"
#include "game/Game.h"
#include "platform/app/Application.h"
#include "platform/input/InputSimulator.h"
#include "platform/scene/SceneObject.h"
#include "presentation/SceneCatalog.h"

namespace Tallgrass::Testing {

// The game's scene on the headless engine, as a script runs it: the farm, the HUD and
// the panels over a fresh game in a data folder of its own, a player's taps by path.
class FarmSceneTest : public TallgrassTest {
protected:
    // The base fixture's clock and random source are withdrawn before the host is built; the clock
    // object itself is still passed to the host.
    void SetUp() override {
        TallgrassTest::SetUp();
        Servarium::Unregister<IClock>(&clock);
        Servarium::Unregister<IRandom>(&random);
        options.dataDir = std::filesystem::temp_directory_path() /
                          ("tallgrass-farm-" + std::to_string(std::random_device{}()));
        options.resources = std::filesystem::path(TALLGRASS_SOURCE_DIR) / "resources";
        host = std::make_unique<App::GameHost>(options, clock);
        // SDL's event queue belongs to the process, so input left by an earlier test could
        // otherwise reach this one.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // The app goes before the host, because its scene was opened with a lifecycle that came from
    // the host. The folder is removed last, and a failure to remove it is ignored.
    void TearDown() override {
        app.reset();
        host.reset();
        TallgrassTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(options.dataDir, ignored);
    }

    // A launch with the scene loaded, bound and ready (two frames).
    void Launch(bool splash = false) {
        // On a relaunch the old scene is cleared first, while the lifecycle it was opened with is
        // still the current one.
        if (app) app->ResetScene();
        lifecycle = &host->Launch(Models::SaveUse::LoadAndSave);
        // Created at the first launch and kept for later ones. It comes after the host's Launch
        // and takes the resource root from the host.
        if (!app)
            app = Engine::Application::CreateHeadless({540, 960}, Engine::SpriteLibrary(host->Resources().Root()));
        Presentation::OpenScene(*app, "game",
                                {.showSplash = splash, .lifecycle = lifecycle, .notifications = {&app->Paused, &app->QuitRequested}});
        // The simulator steps the test's own Frame, so the time a simulated tap takes also passes
        // on the clock.
        input.emplace(app->WindowSize(), [this] { Frame(); });
        Frames(2);
    }
    void Frame(float deltaTime = 1.0f / 60.0f) {
        app->PollEvents();
        app->UpdateScene(deltaTime);
        clock.Advance(deltaTime);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // The half rounds to the nearest frame: 2.5 seconds give 150.5, cut to 150, and a product that
    // falls just short of a whole number loses no frame.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    Models::Game& Game() { return lifecycle->Game(); }
    // An area or index out of range throws, but the cast is unchecked, so the entry must really be
    // a Generator.
    Models::Generator& GeneratorAt(std::size_t area, std::size_t index) {
        return static_cast<Models::Generator&>(*Game().Environments().at(area)->generatorBases.at(index));
    }
    Engine::SceneObject* Find(const std::string& path) { return app->GetScene().Find(path); }
    // Throws with the path in the message where Find would return null, so a mistyped path shows
    // as such and not as a crash.
    template <typename T>
    T& Component(const std::string& path) {
        Engine::SceneObject* object = Find(path);
        if (!object) throw std::runtime_error("no object " + path);
        T* component = object->GetComponent<T>();
        if (!component) throw std::runtime_error("no component on " + path);
        return *component;
    }
    // A tap at the centre of what `path` shows, as a player's finger would land.
    void Click(const std::string& path) {
        Engine::SceneObject* object = Find(path);
        if (!object) throw std::runtime_error("no object " + path);
        const auto rect = app->WindowRectOf(*object);
        if (!rect) throw std::runtime_error(path + " is not shown");
        // The tap is sent to a point in the window, not to the object. A rectangle at x = 100 with
        // a width of 40 is tapped at x = 120.
        input->Tap({rect->x + rect->width / 2, rect->y + rect->height / 2});
    }
    void BackKey() { input->BackKey(); }
    // Moves the hearts to `target` through the game's own payment path.
    void SetHearts(double target) {
        // One payment serves both directions, with a signed delta. Going from 80 to 50 gives -30,
        // and the decrease turns the sign round to pay 30.
        struct Payment final : Models::IMainCurrencyIncreaser, Models::IMainCurrencyDecreaser {
            double delta;
            double IncreaseMainCurrency() override { return delta; }
            double DecreaseMainCurrency() override { return -delta; }
        } payment;
        payment.delta = target - Game().MainCurrency();
        if (payment.delta >= 0)
            Game().IncreaseMainCurrency(payment);
        else
            Game().DecreaseMainCurrency(payment);
    }

    App::Options options;
    std::unique_ptr<App::GameHost> host;
    std::unique_ptr<Engine::Application> app;
    // Borrowed from the host, null before the first Launch and set again by each one, so don't
    // keep a reference from Game() across a relaunch.
    Models::GameLifecycle* lifecycle = nullptr;
    std::optional<Engine::InputSimulator> input;
};

}  // namespace Tallgrass::Testing
