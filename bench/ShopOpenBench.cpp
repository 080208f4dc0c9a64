// The frame that opens the gem shop over the late farm, against a plain frame of the
// same farm with the shop closed. The shop makes its cards when the scene starts, so
// opening it only shows them. "ratio" is the opening frame (the tap's frame: the shop
// switched on, its products' updates started, its card drawn) over a plain frame;
// "first_ratio" is the very first opening, before any of the shop's texts was drawn;
// "popup_worst_ratio" the dearest frame of the half second of pop-up that follows.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "common/BenchScenes.h"
#include "core/Servarium.h"
#include "platform/app/Application.h"
#include "presentation/panels/shop/ShopUIController.h"

namespace {

using namespace Tallgrass;

constexpr float FrameTime = 1.0f / 60.0f;
constexpr int PopupFrames = 32;
constexpr int FadeFrames = 24;
constexpr int PlainFrames = 20;

void BM_ShopOpeningFrame(benchmark::State& state) {
    auto farm = Bench::StartLateFarm();
    auto* shop = Servarium::RequestIfRegistered<Presentation::Panels::ShopUIController>();
    if (!shop) return state.SkipWithError("the scene has no shop");
    auto timedFrame = [&farm] {
        const auto start = std::chrono::steady_clock::now();
        farm->Frame(FrameTime);
        SDL_RenderPresent(farm->app->Renderer());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    for (int i = 0; i < PlainFrames; ++i) timedFrame();
    double plain = 0, opening = 0, first = -1, popupWorst = 0, popup = 0;
    int plainCount = 0;
    for (auto _ : state) {
        shop->OpenPanel();
        const double open = timedFrame();
        state.SetIterationTime(open);
        if (first < 0) first = open;
        opening += open;
        for (int i = 0; i < PopupFrames; ++i) {
            const double frame = timedFrame();
            popup += frame;
            popupWorst = std::max(popupWorst, frame);
        }
        shop->ClosePanel();
        for (int i = 0; i < FadeFrames; ++i) timedFrame();
        for (int i = 0; i < PlainFrames; ++i, ++plainCount) plain += timedFrame();
    }
    const double plainFrame = plain / plainCount;
    const double openingFrame = opening / static_cast<double>(state.iterations());
    state.counters["ratio"] = openingFrame / plainFrame;
    state.counters["first_ratio"] = first / plainFrame;
    state.counters["popup_ratio"] = popup / (PopupFrames * static_cast<double>(state.iterations())) / plainFrame;
    state.counters["popup_worst_ratio"] = popupWorst / plainFrame;
    state.counters["plain_us"] = plainFrame * 1e6;
    state.counters["open_us"] = openingFrame * 1e6;
}
// One farm, many openings: building the late farm again for every run would cost more
// than all the frames measured.
BENCHMARK(BM_ShopOpeningFrame)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
