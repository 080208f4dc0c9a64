// The resting window's cost: the late farm in a real window, run by the engine's own
// loop (Application::Run, resting and pacing as the game does), against an empty SDL
// window that clears and presents at the display's rate, as the farm does while it
// animates. Both in this process, the empty one first (the game leaves its sound
// device's thread behind); CPU is every thread's (the renderer's helpers too) over wall
// time.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" tallgrass_window_probe [SECONDS]
//   (SDL_RENDER_DRIVER=software for figures comparable with the headless build)
//
// Prints both shares of a core, their ratio and the frames each presented a second.
#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/BenchScenes.h"
#include "platform/app/Application.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace {

using namespace Tallgrass;
using Clock = std::chrono::steady_clock;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Share {
    double cpu = 0;  // of one core
    double presents = 0;  // a second
};

// Ends the engine's loop after a settling time and a measured time, noting both ends.
class Stopwatch final : public Engine::Component {
public:
    Stopwatch(Engine::Application& application, float settle, float measure)
        : app(application), settleLeft(settle), measureLeft(measure) {}
    Share Result() const { return share; }

protected:
    void Update(float deltaTime) override {
        if (settleLeft > 0) {
            settleLeft -= deltaTime;
            if (settleLeft <= 0) start = Clock::now(), cpuStart = CpuSeconds(), framesAtStart = GetScene().FrameCount();
            return;
        }
        measureLeft -= deltaTime;
        if (measureLeft > 0) return;
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        share.cpu = (CpuSeconds() - cpuStart) / wall;
        share.presents = static_cast<double>(GetScene().FrameCount() - framesAtStart) / wall;
        app.RequestQuit();
    }

private:
    Engine::Application& app;
    float settleLeft, measureLeft;
    Clock::time_point start;
    double cpuStart = 0;
    std::uint64_t framesAtStart = 0;
    Share share;
};

Share EmptyWindow(double seconds) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    // As the game's window is made (its scale quality too: the window's own texture).
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_Window* window = SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    int rate = 60;
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate > 0)
        rate = mode.refresh_rate;
    const double period = 1.0 / rate;
    Share share;
    double cpuStart = 0;
    int frames = 0;
    const auto begin = Clock::now();
    Clock::time_point start;
    for (bool measuring = false;;) {
        const auto frameStart = Clock::now();
        const double elapsed = std::chrono::duration<double>(frameStart - begin).count();
        if (!measuring && elapsed >= 2) measuring = true, start = frameStart, cpuStart = CpuSeconds();
        if (measuring && std::chrono::duration<double>(frameStart - start).count() >= seconds) break;
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        SDL_SetRenderDrawColor(renderer, 126, 200, 80, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        frames += measuring ? 1 : 0;
        const double left = period - std::chrono::duration<double>(Clock::now() - frameStart).count();
        if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    share.cpu = (CpuSeconds() - cpuStart) / wall;
    share.presents = frames / wall;
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return share;
}

}  // namespace

int main(int argc, char** argv) {
    const float seconds = argc > 1 ? static_cast<float>(std::atof(argv[1])) : 10;
    const Share empty = EmptyWindow(seconds);
    Share farm;
    {
        auto late = Bench::StartLateFarm(true);
        auto& stopwatch = late->app->GetScene().CreateObject("Stopwatch").AddComponent<Stopwatch>(*late->app, 3.0f, seconds);
        late->app->Run();
        farm = stopwatch.Result();
    }
    std::printf("farm window %.1f %% of a core at %.1f frames/s; empty window %.1f %% at %.1f frames/s; ratio %.2fx\n",
                farm.cpu * 100, farm.presents, empty.cpu * 100, empty.presents, farm.cpu / empty.cpu);
    return 0;
}
