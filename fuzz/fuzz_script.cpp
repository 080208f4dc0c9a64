// Any text run as a script against a game (with its scene, on a fresh data folder)
// ends with status 0 or 2, never a crash: each command either acts or is refused with
// its line. The run is kept short and to itself: 120 frames at most, no screenshots,
// no waits in real time.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "FuzzSupport.h"
#include "app/CommandLine.h"
#include "app/script/ScriptRunner.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // No audio driver of that name: the game runs silently. Even the dummy device
    // takes 60 ms to close, most of a run.
    setenv("SDL_AUDIODRIVER", "tallgrass-fuzz-silent", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Tallgrass;
    // The replay driver under GCC has no initializer of its own.
    static const int initialized = LLVMFuzzerInitialize(nullptr, nullptr);
    (void)initialized;
    Fuzz::FreshProcessState fresh;
    App::Options options;
    options.command = "script";
    options.dataDir = Fuzz::ScratchFolder() / "data";
    options.clock = "2026-12-23T10:00:00";
    options.resources = Fuzz::ShippedResources();
    std::istringstream script(Fuzz::Text(data, size));
    std::ostringstream out;
    const int status = App::RunScript(options, script, out, {.maxFrames = 120, .outsideEffects = false});
    TALLGRASS_FUZZ_CHECK(status == 0 || status == 2, "a script ends or is refused");
    return 0;
}
