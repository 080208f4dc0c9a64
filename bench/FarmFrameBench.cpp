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

double SecondsPerBareFrame(SDL_Renderer* renderer, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        SDL_SetRenderDrawColor(renderer, 126, 200, 80, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

void BM_LateFarmFrame(benchmark::State& state) {
    auto farm = Bench::StartLateFarm();
    auto empty = Engine::Application::CreateHeadless({540, 960});
    SecondsPerBareFrame(empty->Renderer(), 10);
    const double bareFrame = SecondsPerBareFrame(empty->Renderer(), 200);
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
