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
    bool commandNamed = false;  // the command was on the line, not "play" by default
    std::vector<std::string> positional;
    std::filesystem::path dataDir;
    std::optional<std::string> clock;
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> resources;
    std::map<std::string, std::string> values;  // --name VALUE
    std::vector<std::string> flags;             // --name
    // --render-icon SIZE FILE: the program's icon drawn from the game's art.
    struct IconRequest {
        int size = 0;
        std::filesystem::path file;
    };
    std::optional<IconRequest> renderIcon;

    bool Has(const std::string& flag) const;
    std::optional<std::string> Value(const std::string& name) const;
};

struct CommandLineError {
    std::string message;
    // The command the words named, whose usage line goes with the message.
    std::string command = "play";
};

// Parses argv. A command is recognised wherever it stands; an unknown word, an option
// the command does not take, a missing value or a surplus argument is an error to
// print (status 2) with the command's usage line.
std::variant<Options, CommandLineError> ParseCommandLine(int argc, const char* const* argv);

// $XDG_DATA_HOME/tallgrass, else ~/.local/share/tallgrass.
std::filesystem::path DefaultDataDirectory();
// Whether `folder` is the player's own (the default) data folder, where only the
// player's game may write.
bool IsPlayersDataFolder(const std::filesystem::path& folder);

// Every command and every option (`tallgrass --help`).
std::string UsageText();
// One command's usage line, what it does and each of its options (`tallgrass COMMAND
// --help`); "play" is the window game.
std::string CommandUsageText(const std::string& command);
// "Usage: tallgrass check-data [OPTIONS]": the line that follows an error.
std::string UsageLine(const std::string& command);

}  // namespace Tallgrass::App
