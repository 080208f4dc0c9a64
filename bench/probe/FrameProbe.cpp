// Runs a fixed number of frames of one benchmark scene, for instruction counts under
// callgrind: `valgrind --tool=callgrind --toggle-collect='*MeasuredFrames*'
// tallgrass_frame_probe gallery-update 100` collects exactly those frames. It prints the
// heap allocations the frames made.
//
//   tallgrass_frame_probe SCENARIO FRAMES
//     gallery-update  the gallery's scene update          small-update  the small scene's
//     gallery-frame   whole gallery frames                 full-frame    frames drawn from nothing
//     screenshot      screenshots of the gallery to a temporary PNG
//     farm-frame      whole frames of the late farm (150 animals)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/AllocationCounter.h"
#include "common/BenchScenes.h"
#include "platform/app/Application.h"

namespace Tallgrass::Bench {

// Kept out of line: the probe's callers collect this function's instructions.
[[gnu::noinline]] void MeasuredFrames(Engine::Application& app, const std::string& scenario, int frames,
                                      const std::filesystem::path& shot, LateFarm* farm) {
    for (int i = 0; i < frames; ++i) {
        if (farm) {
            farm->Frame(1.0f / 60.0f);
        } else if (scenario == "gallery-frame") {
            app.Frame(1.0f / 60.0f);
        } else if (scenario == "full-frame") {
            app.GetGraphics().Invalidate();
            app.Frame(1.0f / 60.0f);
        } else if (scenario == "screenshot") {
            app.Screenshot(shot);
        } else {
            app.UpdateScene(1.0f / 60.0f);
        }
    }
}

}  // namespace Tallgrass::Bench

int main(int argc, char** argv) {
    using namespace Tallgrass;
    const std::string scenario = argc > 1 ? argv[1] : "";
    const int frames = argc > 2 ? std::atoi(argv[2]) : 100;
    const bool known = scenario == "gallery-update" || scenario == "small-update" || scenario == "gallery-frame" ||
                       scenario == "full-frame" || scenario == "screenshot" || scenario == "farm-frame";
    if (frames <= 0 || !known) {
        std::fprintf(stderr,
                     "usage: tallgrass_frame_probe gallery-update|small-update|gallery-frame|full-frame|screenshot|farm-frame "
                     "FRAMES\n");
        return 2;
    }
    std::unique_ptr<Bench::LateFarm> farm = scenario == "farm-frame" ? Bench::StartLateFarm() : nullptr;
    std::unique_ptr<Engine::Application> own;
    if (!farm) {
        own = scenario == "small-update" ? Bench::StartSmallScene() : Bench::StartGallery();
        // One whole cycle of the gallery's animations first: every text they show is cached.
        for (int i = 0; i < 12 * 60; ++i) own->Frame(1.0f / 60.0f);
    }
    Engine::Application* app = farm ? farm->app.get() : own.get();
    const auto shot = std::filesystem::temp_directory_path() / "tallgrass-probe-shot.png";
    const auto before = Bench::Allocations();
    Bench::MeasuredFrames(*app, scenario, frames, shot, farm.get());
    const auto allocations = Bench::Allocations() - before;
    std::error_code ignored;
    std::filesystem::remove(shot, ignored);
    std::printf("frames %d allocations %llu\n", frames, static_cast<unsigned long long>(allocations));
    return 0;
}
