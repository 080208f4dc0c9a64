// A whole frame of a late farm (input, the game's update, 150 wandering animals, the
// HUD, drawing) in the software renderer at the script's window size, against a bare
// clear-and-present frame of the same size. "ratio" is the farm's frame over the bare
// one; "animals" counts the herds' animals, to show the farm is the late one.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>

#include "common/BenchScenes.h"
#include "platform/app/Application.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "presentation/farm/GeneratorController.h"

namespace {

using namespace Tallgrass;

constexpr float FrameTime = 1.0f / 60.0f;

void BM_LateFarmFrame(benchmark::State& state) {
    auto farm = Bench::StartLateFarm();
    const double bareFrame = Bench::SecondsPerBareFrame();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        farm->Frame(FrameTime);
        SDL_RenderPresent(farm->app->Renderer());
    }
    const double farmFrame =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(state.iterations());
    int animals = 0;
    for (const auto& root : farm->app->GetScene().Roots())
        for (const auto* pen : root->GetComponentsInChildren<Presentation::Farm::GeneratorController>()) animals += pen->CreatedAnimals();
    state.counters["ratio"] = farmFrame / bareFrame;
    state.counters["bare_us"] = bareFrame * 1e6;
    state.counters["farm_us"] = farmFrame * 1e6;
    state.counters["animals"] = animals;
}
BENCHMARK(BM_LateFarmFrame)->Unit(benchmark::kMillisecond);

}  // namespace
