// A whole gallery frame (input, scene, drawing every widget) in the software renderer at
// the script's window size, against an empty frame (clear and present) of the same size:
// the "ratio" counter is what the widgets cost on top of the bare renderer.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>

#include "core/ResourceLoader.h"
#include "platform/app/Application.h"
#include "presentation/gallery/Gallery.h"

namespace {

using namespace Tallgrass;

constexpr float FrameTime = 1.0f / 60.0f;

double SecondsPerEmptyFrame(Engine::Application& empty, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        empty.Frame(FrameTime);
        SDL_RenderPresent(empty.Renderer());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

void BM_GalleryFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto root = ResourceLoader::FindRoot(std::nullopt);
    auto gallery = Engine::Application::CreateHeadless({540, 960}, Engine::SpriteLibrary(root));
    Presentation::Gallery::BuildGallery(*gallery);
    // Warm the caches: fonts, glyphs and emoji textures are made once.
    for (int i = 0; i < 10; ++i) gallery->Frame(FrameTime);
    auto empty = Engine::Application::CreateHeadless({540, 960});
    SecondsPerEmptyFrame(*empty, 10);
    const double emptyFrame = SecondsPerEmptyFrame(*empty, 200);

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        gallery->Frame(FrameTime);
        SDL_RenderPresent(gallery->Renderer());
    }
    const double galleryFrame =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(state.iterations());
    state.counters["ratio"] = galleryFrame / emptyFrame;
    state.counters["empty_us"] = emptyFrame * 1e6;
    state.counters["gallery_us"] = galleryFrame * 1e6;
}
BENCHMARK(BM_GalleryFrame)->Unit(benchmark::kMillisecond);

}  // namespace
