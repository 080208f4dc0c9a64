// Runs a fixed number of frames of one benchmark scene, for instruction counts under
// callgrind: `valgrind --tool=callgrind --toggle-collect='*MeasuredFrames*'
// tallgrass_frame_probe gallery-update 100` collects exactly those frames. It prints the
// heap allocations the frames made.
//
//   tallgrass_frame_probe gallery-update|small-update|gallery-frame FRAMES
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/AllocationCounter.h"
#include "common/BenchScenes.h"
#include "platform/app/Application.h"

namespace Tallgrass::Bench {

// Kept out of line: the probe's callers collect this function's instructions.
[[gnu::noinline]] void MeasuredFrames(Engine::Application& app, bool draw, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (draw)
            app.Frame(1.0f / 60.0f);
        else
            app.UpdateScene(1.0f / 60.0f);
    }
}

}  // namespace Tallgrass::Bench

int main(int argc, char** argv) {
    using namespace Tallgrass;
    const std::string scenario = argc > 1 ? argv[1] : "";
    const int frames = argc > 2 ? std::atoi(argv[2]) : 100;
    if (frames <= 0 || (scenario != "gallery-update" && scenario != "small-update" && scenario != "gallery-frame")) {
        std::fprintf(stderr, "usage: tallgrass_frame_probe gallery-update|small-update|gallery-frame FRAMES\n");
        return 2;
    }
    auto app = scenario == "small-update" ? Bench::StartSmallScene() : Bench::StartGallery();
    // One whole cycle of the gallery's animations first: every text they show is cached.
    for (int i = 0; i < 12 * 60; ++i) app->Frame(1.0f / 60.0f);
    const auto before = Bench::Allocations();
    Bench::MeasuredFrames(*app, scenario == "gallery-frame", frames);
    const auto allocations = Bench::Allocations() - before;
    std::printf("frames %d allocations %llu\n", frames, static_cast<unsigned long long>(allocations));
    return 0;
}
