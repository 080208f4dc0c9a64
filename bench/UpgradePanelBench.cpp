// The frame that opens the upgrade panel on the late farm (every animal planted at its
// top level), against a plain frame of the same farm with the panel closed. The panel
// is opened as a player opens it: a press on the HUD's upgrade button, then the timed
// frame whose release taps it. "ratio" is the open frame over the plain one, averaged
// over the iterations (each closes the panel and lets it fade first, untimed);
// "first_ratio" is the very first opening of the run, which draws the panel's texts for
// the first time; "popup_max_ratio" is the dearest frame of the pop-up that follows.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "common/BenchScenes.h"
#include "core/Servarium.h"
#include "platform/app/Application.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "presentation/panels/upgrade/UpgradeUIController.h"

namespace {

using namespace Tallgrass;
using Clock = std::chrono::steady_clock;

constexpr float FrameTime = 1.0f / 60.0f;

double TimedFrame(Bench::LateFarm& farm) {
    const auto start = Clock::now();
    farm.Frame(FrameTime);
    SDL_RenderPresent(farm.app->Renderer());
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void Mouse(Uint32 type, Engine::Vector2 at) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<Sint32>(at.x);
    e.button.y = static_cast<Sint32>(at.y);
    Engine::Application::PushEvent(e);
}

// Taps the HUD's upgrade button; returns the seconds of the frame that opened the panel.
double OpenByTap(Bench::LateFarm& farm, Engine::Vector2 button) {
    Mouse(SDL_MOUSEBUTTONDOWN, button);
    TimedFrame(farm);
    Mouse(SDL_MOUSEBUTTONUP, button);
    return TimedFrame(farm);
}

void CloseAndSettle(Bench::LateFarm& farm, Presentation::Panels::UpgradeUIController& panel) {
    panel.ClosePanel();
    for (int i = 0; i < 40; ++i) TimedFrame(farm);
}

void BM_UpgradePanelOpenFrame(benchmark::State& state) {
    auto farm = Bench::StartLateFarm();
    auto& panel = *Servarium::Request<Presentation::Panels::UpgradeUIController>();
    const Engine::SceneObject* hudButton = farm->app->GetScene().Find("HUD/BottomBar/btnUpgradePanel");
    const Engine::Rect rect = *farm->app->WindowRectOf(*hudButton);
    const Engine::Vector2 button{rect.x + rect.width / 2, rect.y + rect.height / 2};

    double plain = 0;
    constexpr int PlainFrames = 300;
    for (int i = 0; i < PlainFrames; ++i) plain += TimedFrame(*farm);
    plain /= PlainFrames;

    const double first = OpenByTap(*farm, button);
    double popupMax = 0;
    for (int i = 0; i < 30; ++i) popupMax = std::max(popupMax, TimedFrame(*farm));
    CloseAndSettle(*farm, panel);

    double opened = 0;
    for (auto _ : state) {
        const double seconds = OpenByTap(*farm, button);
        state.SetIterationTime(seconds);
        opened += seconds;
        if (!panel.IsUIActive()) state.SkipWithError("the tap did not open the panel");
        state.PauseTiming();
        CloseAndSettle(*farm, panel);
        state.ResumeTiming();
    }
    opened /= static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["plain_us"] = plain * 1e6;
    state.counters["open_us"] = opened * 1e6;
    state.counters["ratio"] = opened / plain;
    state.counters["first_open_us"] = first * 1e6;
    state.counters["first_ratio"] = first / plain;
    state.counters["popup_max_ratio"] = popupMax / plain;
}
BENCHMARK(BM_UpgradePanelOpenFrame)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
