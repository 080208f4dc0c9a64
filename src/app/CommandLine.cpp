#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace Tallgrass::App {
namespace {

struct OptionSpec {
    const char* name;
    bool takesValue;
};

// Every option any command understands. A tool's own options are listed here too, so
// a typo is an error instead of a silently ignored setting.
constexpr OptionSpec KnownOptions[] = {
    {"--data-dir", true}, {"--clock", true},  {"--seed", true},   {"--resources", true},
    {"--size", true},     {"--scene", true},  {"--fps", false},   {"--offline", false},
    {"--hours", true},    {"--policy", true}, {"--taps-per-second", true},
    {"--csv", true},      {"--from-save", false}, {"--splash", false},
    {"--days", true},     {"--sessions-per-day", true}, {"--session-minutes", true},
    {"--plot", true},     {"--report", false},
};

const OptionSpec* FindOption(std::string_view name) {
    for (const OptionSpec& option : KnownOptions)
        if (name == option.name) return &option;
    return nullptr;
}

constexpr const char* Commands[] = {"play", "script", "sim", "gallery", "check-data"};

}  // namespace

bool Options::Has(const std::string& flag) const {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

std::optional<std::string> Options::Value(const std::string& name) const {
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

std::filesystem::path DefaultDataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tallgrass";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "tallgrass";
    return std::filesystem::current_path() / "tallgrass-data";
}

std::variant<Options, CommandLineError> ParseCommandLine(int argc, const char* const* argv) {
    Options options;
    options.command = "play";
    int i = 1;
    if (i < argc && argv[i][0] != '-') {
        const std::string_view command = argv[i];
        if (std::find(std::begin(Commands), std::end(Commands), command) == std::end(Commands))
            return CommandLineError{"unknown command \"" + std::string(command) + "\" (see tallgrass --help)"};
        options.command = command;
        ++i;
    }
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--version" || arg == "--help" || arg == "-h") {
            options.flags.push_back(arg == "-h" ? "--help" : arg);
            continue;
        }
        if (arg.size() > 2 && arg.rfind("--", 0) == 0) {
            const OptionSpec* known = FindOption(arg);
            if (!known) return CommandLineError{"unknown option " + arg + " (see tallgrass --help)"};
            if (!known->takesValue) {
                options.flags.push_back(arg);
                continue;
            }
            if (i + 1 >= argc) return CommandLineError{"option " + arg + " needs a value"};
            const std::string value = argv[++i];
            if (arg == "--data-dir") {
                // An empty name is a script's unset variable, not a wish for the default
                // folder, whose save the run would then overwrite.
                if (value.empty()) return CommandLineError{"--data-dir needs a folder, not an empty name"};
                options.dataDir = value;
            } else if (arg == "--clock") {
                options.clock = value;
            } else if (arg == "--seed") {
                std::uint64_t seed = 0;
                auto res = std::from_chars(value.data(), value.data() + value.size(), seed);
                if (res.ec != std::errc{} || res.ptr != value.data() + value.size())
                    return CommandLineError{"--seed needs a non-negative integer, not \"" + value + "\""};
                options.seed = seed;
            } else if (arg == "--resources") {
                options.resources = value;
            } else {
                options.values[arg] = value;
            }
            continue;
        }
        options.positional.push_back(arg);
    }
    if (options.dataDir.empty()) options.dataDir = DefaultDataDirectory();
    return options;
}

std::string UsageText() {
    return R"(Usage: tallgrass [COMMAND] [OPTIONS]

Commands:
  (none)               play the game in a window
  script [FILE]        run a game headless from a script (standard input when FILE is - or absent)
  sim                  run the balance simulator (--policy greedy|idle|casual, --hours H,
                       --days D, --taps-per-second N, --sessions-per-day N,
                       --session-minutes M, --csv FILE, --plot FILE.svg, --from-save,
                       --report)
  gallery              show the widget gallery
  check-data           load every table, catalog and language file and report errors

Options:
  --data-dir DIR       saves, preferences and logs (default $XDG_DATA_HOME/tallgrass)
  --resources DIR      game data folder (default: resources/ next to the program)
  --clock TIME         start of the fake local clock, yyyy-MM-ddTHH:mm:ss (default now)
  --seed N             seed of the random source (default 1)
  --size WxH           window size in pixels (default 540x960)
  --scene NAME         scene to show: game (the default) or gallery
  --splash             show the opening splash in a script (the window always shows it)
  --version            print the version
  --help               print this help
)";
}

}  // namespace Tallgrass::App
