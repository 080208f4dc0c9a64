// Steady frames: the same screen frame after frame, the case a game is in most of the
// time. What a steady frame costs should stay near the cost of the game's own work:
// no heap allocation, no layout of an unchanged tree, nothing drawn that did not change.
//
// BM_GallerySteadyFrame   a whole gallery frame (input, scene, drawing): allocations
// BM_LateFarmSteadyFrame  a whole frame of the late farm (150 animals wandering, amounts
//                         rising from the pool, the Level Up button shaking): allocations
// BM_GallerySceneUpdate   the gallery's scene update alone (314 UI elements)
// BM_SmallSceneUpdate     the scene update of a small scene of 17 components
#include <benchmark/benchmark.h>

#include "common/AllocationCounter.h"
#include "common/BenchScenes.h"
#include "platform/app/Application.h"

namespace {

using namespace Tallgrass;

constexpr float FrameTime = 1.0f / 60.0f;

template <typename Step>
void Measure(benchmark::State& state, Step step) {
    const auto before = Bench::Allocations();
    for (auto _ : state) step();
    const auto allocations = Bench::Allocations() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_GallerySteadyFrame(benchmark::State& state) {
    auto app = Bench::StartGallery();
    // Steady: every picture and text the gallery's animations show has been drawn once
    // and is kept, so a frame finds them all cached. A minute takes the countdown (ten
    // seconds a cycle) and the slower swings of the bar through all their values.
    for (int i = 0; i < 60 * 60; ++i) app->Frame(FrameTime);
    Measure(state, [&] { app->Frame(FrameTime); });
    state.counters["drawn_px_per_frame"] = static_cast<double>(app->GetGraphics().DamagedPixels());
}
BENCHMARK(BM_GallerySteadyFrame)->Unit(benchmark::kMicrosecond);

void BM_LateFarmSteadyFrame(benchmark::State& state) {
    auto farm = Bench::StartLateFarm();
    // A minute more: every amount the pens show has a pooled text, the button has shaken,
    // and the vehicles have come by with their sparkles pulsing through all their sizes.
    for (int i = 0; i < 60 * 60; ++i) farm->Frame(FrameTime);
    Measure(state, [&] { farm->Frame(FrameTime); });
    state.counters["drawn_px_per_frame"] = static_cast<double>(farm->app->GetGraphics().DamagedPixels());
}
// A minute of frames on every machine: how many a run takes must not decide what it sees.
BENCHMARK(BM_LateFarmSteadyFrame)->Unit(benchmark::kMicrosecond)->Iterations(60 * 60);

void BM_GallerySceneUpdate(benchmark::State& state) {
    auto app = Bench::StartGallery();
    Measure(state, [&] { app->UpdateScene(FrameTime); });
}
BENCHMARK(BM_GallerySceneUpdate)->Unit(benchmark::kMicrosecond);

void BM_SmallSceneUpdate(benchmark::State& state) {
    auto app = Bench::StartSmallScene();
    Measure(state, [&] { app->UpdateScene(FrameTime); });
}
BENCHMARK(BM_SmallSceneUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
