#pragma once

// The scenes the benchmarks and the frame probe measure, built the same way for both.

#include <filesystem>
#include <memory>

#include "app/GameHost.h"
#include "core/Clock.h"

namespace Tallgrass::Engine {
class Application;
}

namespace Tallgrass::Bench {

// The widget gallery, headless at the script's window size (540 x 960), after ten frames
// that warm the caches (fonts, glyphs, emoji textures).
std::unique_ptr<Engine::Application> StartGallery();

// A small scene of 17 components: a camera, a path, three pens and six animals in the
// world, and a screen canvas with a label and a panel. Warmed like the gallery.
std::unique_ptr<Engine::Application> StartSmallScene();

// The game's farm late in a game: every area open, every animal planted at its top
// level and its whole herd wandering (150 animals), amounts rising over the pens on
// screen. Headless at 540 x 960 (or in a window of that size) on a fake clock, keeping
// no save.
struct LateFarm {
    explicit LateFarm(bool windowed = false);
    ~LateFarm();
    void Frame(float deltaTime);

    std::filesystem::path dataDir;
    FakeClock clock;
    std::unique_ptr<App::GameHost> host;
    std::unique_ptr<Engine::Application> app;
};
std::unique_ptr<LateFarm> StartLateFarm(bool windowed = false);

// What a frame costs that only clears and presents a headless 540 x 960 target: the
// floor the scenes' frames are measured against.
double SecondsPerBareFrame();

}  // namespace Tallgrass::Bench
