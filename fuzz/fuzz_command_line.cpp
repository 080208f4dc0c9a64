// Any command line either gives options or an error to print: the parser and the
// options the hosts read from it (the clock, the window size, the scene) refuse what
// they cannot use with a message, and nothing else escapes. Input: the arguments,
// parted by zero bytes.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "FuzzSupport.h"
#include "app/CommandLine.h"
#include "app/EngineOptions.h"
#include "app/GameHost.h"
#include "presentation/SceneCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Tallgrass::App;
    std::vector<std::string> words{"tallgrass"};
    std::string word;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (!word.empty() || size == 0) words.push_back(word);
    std::vector<const char*> argv;
    for (const auto& each : words) argv.push_back(each.c_str());
    argv.push_back(nullptr);

    const auto parsed = ParseCommandLine(static_cast<int>(words.size()), argv.data());
    if (const auto* error = std::get_if<CommandLineError>(&parsed)) {
        TALLGRASS_FUZZ_CHECK(!error->message.empty(), "a refusal says why");
        return 0;
    }
    const Options& options = std::get<Options>(parsed);
    TALLGRASS_FUZZ_CHECK(!options.command.empty() && !options.dataDir.empty(), "options name a command and a data folder");
    // The clock is only read when one is given: the machine's time is no input.
    if (options.clock) {
        try {
            (void)StartTime(options);
        } catch (const std::invalid_argument&) {
        }
    }
    try {
        const auto windowSize = WindowSizeOption(options);
        TALLGRASS_FUZZ_CHECK(windowSize.x >= 16 && windowSize.y >= 16, "a window has a size");
    } catch (const std::invalid_argument&) {
    }
    try {
        (void)SceneOption(options, Tallgrass::Presentation::DefaultSceneName);
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
