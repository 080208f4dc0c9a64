#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <variant>
#include <string>
#include <vector>

namespace Tallgrass::App {

// What the command line asked for. Options common to every command have fields; the
// options of one tool (the simulator's --hours, say) are kept by name in `values`.
struct Options {
    std::string command;  // "play" when no command is given
    std::vector<std::string> positional;
    std::filesystem::path dataDir;
    std::optional<std::string> clock;
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> resources;
    std::map<std::string, std::string> values;  // --name VALUE
    std::vector<std::string> flags;             // --name

    bool Has(const std::string& flag) const;
    std::optional<std::string> Value(const std::string& name) const;
};

struct CommandLineError {
    std::string message;
};

// Parses argv; returns the error to print (status 2) when an option is unknown or lacks
// its value.
std::variant<Options, CommandLineError> ParseCommandLine(int argc, const char* const* argv);

// $XDG_DATA_HOME/tallgrass, else ~/.local/share/tallgrass.
std::filesystem::path DefaultDataDirectory();

std::string UsageText();

}  // namespace Tallgrass::App
