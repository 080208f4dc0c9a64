/*
 * Builds scenes that are ready to be measured and times an empty frame as their baseline. The
 * gallery and the small scene are each put into a fresh headless application and run for a few
 * frames before the caller gets them. The late farm takes a longer path: it launches a game host,
 * opens the game scene on it, then changes the game's state directly and plays frames until the
 * screen has caught up. From then on callers step it through its own Frame, which keeps the
 * application and the fake clock together.
 */
#include "common/BenchScenes.h"

#include <chrono>
#include <cstdlib>

#include <unistd.h>
#include <optional>
#include <string>

#include "core/ResourceLoader.h"
#include "platform/app/Application.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "economy/Generator.h"
#include "game/Game.h"
#include "presentation/SceneCatalog.h"
#include "presentation/gallery/Gallery.h"
#include "presentation/tutorial/HowToPlayManager.h"

namespace Tallgrass::Bench {
namespace {

constexpr float FrameTime = 1.0f / 60.0f;

std::unique_ptr<Engine::Application> Headless() {
    // The last argument 0 keeps a driver already chosen in the environment. The variable stays set
    // for the rest of the process, so a windowed farm has to start before any headless scene.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    const auto root = ResourceLoader::FindRoot(std::nullopt);
    return Engine::Application::CreateHeadless({540, 960}, Engine::SpriteLibrary(root));
}

void Warm(Engine::Application& app) {
    for (int i = 0; i < 10; ++i) app.Frame(FrameTime);
}

}  // namespace

std::unique_ptr<Engine::Application> StartGallery() {
    auto app = Headless();
    Presentation::Gallery::BuildGallery(*app);
    Warm(*app);
    return app;
}

std::unique_ptr<Engine::Application> StartSmallScene() {
    using namespace Engine;
    auto app = Headless();
    Scene& scene = app->GetScene();
    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.GetTransform().localPosition = {0, 100, 0};
    cameraObject.GetTransform().localRotation = Quaternion::Euler(90, 90, 0);
    cameraObject.AddComponent<Camera>().orthographicSize = 60;
    SceneObject& farm = scene.CreateObject("Farm");
    farm.CreateChild("Path").AddComponent<ShapeRenderer>().size = {4, 80};
    for (int pen = 0; pen < 3; ++pen) {
        SceneObject& penObject = farm.CreateChild("Pen" + std::to_string(pen));
        // Pens stand 22 apart along z: 22, 0 and -22 for pen 0, 1 and 2.
        penObject.GetTransform().localPosition = {34.5f, 0, 22.0f - 22.0f * static_cast<float>(pen)};
        penObject.AddComponent<ShapeRenderer>().size = {12, 19};
        for (int k = 0; k < 2; ++k) {
            SceneObject& animal = penObject.CreateChild("Animal" + std::to_string(k));
            // Local to the pen, so the two animals sit at x -4.5 and -2.5 in each.
            animal.GetTransform().localPosition = {-4.5f + 2.0f * static_cast<float>(k), 0, 0};
            auto& sprite = animal.AddComponent<SpriteRenderer>();
            sprite.sprite = app->Sprites().GetSprite("Images/UI/Generators/1x/Cow");
            sprite.size = 5.5f;
        }
    }
    SceneObject& canvas = CreateCanvas(scene, "Hud", 0);
    Text& label = CreateText(canvas, "Hearts", "1.25K", 44);
    Place(label.Object(), {0.5f, 1}, {300, 80}, {0, -60});
    Image& panel = AddPanel(CreateUIObject(canvas, "Panel"), Color::Rgb(250, 240, 220), 20);
    Place(panel.Object(), {0.5f, 0}, {600, 200}, {0, 80});
    Warm(*app);
    return app;
}

namespace {

// The game takes income from a source object rather than as a plain number, so the late farm's
// fortune needs one.
struct Gift final : Models::IMainCurrencyIncreaser {
    double IncreaseMainCurrency() override { return 1e30; }
};

}  // namespace

LateFarm::LateFarm(bool windowed) : clock(LocalDateTime::FromCivil(2026, 12, 24, 10, 0, 0)) {
    if (!windowed) setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The process id keeps benches that run at the same time out of each other's folder, which the
    // destructor deletes. Two farms alive in one process would share it.
    dataDir = std::filesystem::temp_directory_path() / ("tallgrass-bench-" + std::to_string(::getpid()));
    App::Options options;
    options.dataDir = dataDir;
    host = std::make_unique<App::GameHost>(options, clock);
    Models::GameLifecycle& lifecycle = host->Launch(Models::SaveUse::None);
    Engine::SpriteLibrary sprites(host->Resources().Root());
    // Only the chosen branch is evaluated, so the sprites are moved once.
    app = windowed ? Engine::Application::CreateWindowed({540, 960}, "Tallgrass", std::move(sprites))
                   : Engine::Application::CreateHeadless({540, 960}, std::move(sprites));
    Presentation::OpenScene(*app, "game", {.lifecycle = &lifecycle, .notifications = {&app->Paused, &app->QuitRequested}});
    Frame(FrameTime);
    Frame(FrameTime);
    Models::Game& game = lifecycle.Game();
    // A game this far along finished its tutorial long ago.
    game.HowToPlayState = Models::HowToPlayState::CompletedState;
    if (Engine::SceneObject* tutorial = app->GetScene().Find("HowToPlay"))
        if (auto* manager = tutorial->GetComponent<Presentation::Tutorial::HowToPlayManager>()) manager->RemoveTutorial();
    Gift gift;
    game.IncreaseMainCurrency(gift);
    for (auto& environment : game.Environments()) {
        if (!environment->IsUnlocked()) environment->Unlock();
        // The cast is unchecked and relies on the areas holding Generator objects. The upgrade
        // loop relies on each Upgrade(1) raising the level, as nothing else ends it.
        for (auto& generatorBase : environment->generatorBases) {
            auto& generator = static_cast<Models::Generator&>(*generatorBase);
            game.PlantGenerator(generator, false);
            while (generator.Level() < generator.MaxLevel()) generator.Upgrade(1);
        }
    }
    // Every herd at its full size, the confetti long gone.
    for (int i = 0; i < 8 * 60; ++i) Frame(FrameTime);
}

// The order matters: the scene inside the application was given a pointer to the host's lifecycle,
// so the application goes first. The folder goes last, when no host is left to use it, and the
// error code keeps a failed removal from throwing out of the destructor.
LateFarm::~LateFarm() {
    app.reset();
    host.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
}

void LateFarm::Frame(float deltaTime) {
    app->Frame(deltaTime);
    // The clock moves after the frame, so a frame sees the time its predecessor left. Game time
    // thus follows the number of frames, not the speed of the machine: 60 frames of 1/60 s are one
    // second.
    clock.Advance(deltaTime);
}

std::unique_ptr<LateFarm> StartLateFarm(bool windowed) { return std::make_unique<LateFarm>(windowed); }

double SecondsPerBareFrame() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    auto empty = Engine::Application::CreateHeadless({540, 960});
    SDL_Renderer* renderer = empty->Renderer();
    // Returns the mean seconds per frame over the whole run. The first call's ten frames are
    // thrown away, so start-up costs stay out of the 200 that count.
    const auto frames = [renderer](int count) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i) {
            SDL_SetRenderDrawColor(renderer, 126, 200, 80, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / count;
    };
    frames(10);
    return frames(200);
}

}  // namespace Tallgrass::Bench
