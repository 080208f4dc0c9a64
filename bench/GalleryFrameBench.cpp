// A whole gallery frame (input, scene, drawing every widget) in the software renderer at
// the script's window size, against a bare frame of the same size: clear the renderer
// and present, with SDL calls only. The "ratio" counter is what the gallery costs on top
// of the bare renderer. The gallery animates (a bobbing cow, a cool-down, a bar), so each
// frame draws what those changed; "full_us" is a frame drawn from nothing, as after a
// scroll that moves every card.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>

#include "common/BenchScenes.h"
#include "platform/app/Application.h"

namespace {

using namespace Tallgrass;

constexpr float FrameTime = 1.0f / 60.0f;

template <typename Step>
double SecondsPerFrame(int frames, Step step) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

void BM_GalleryFrame(benchmark::State& state) {
    auto gallery = Bench::StartGallery();
    const double bareFrame = Bench::SecondsPerBareFrame();
    const double fullFrame = SecondsPerFrame(50, [&] {
        gallery->GetGraphics().Invalidate();
        gallery->Frame(FrameTime);
        SDL_RenderPresent(gallery->Renderer());
    });

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        gallery->Frame(FrameTime);
        SDL_RenderPresent(gallery->Renderer());
    }
    const double galleryFrame =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(state.iterations());
    state.counters["ratio"] = galleryFrame / bareFrame;
    state.counters["bare_us"] = bareFrame * 1e6;
    state.counters["gallery_us"] = galleryFrame * 1e6;
    state.counters["full_us"] = fullFrame * 1e6;
}
BENCHMARK(BM_GalleryFrame)->Unit(benchmark::kMillisecond);

}  // namespace
