/*
 * Turns the argument words into an Options value or a CommandLineError with a message, and writes
 * the help texts from the same two tables, so a row added to a table shows up in both parsing and
 * help. Parsing takes two passes: the first finds the command and pairs each option with its rule
 * and values, the second checks the options against the command and stores them. An option may
 * stand before its command, so it cannot be judged in the first pass. The seed, the icon size and
 * an empty data folder name are judged here; other values are stored as typed. Internal steps
 * return an error text, or nullopt on success.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>

#include "core/Quote.h"

namespace Tallgrass::App {
namespace {

// Which commands take an option, one bit each.
enum CommandBit : unsigned {
    // Each command needs a bit of its own, because the option table joins them with | and the
    // parser tests them with &.
    Play = 1,
    Script = 2,
    Sim = 4,
    Gallery = 8,
    CheckData = 16,
    // The sum of the five bits above. A new command has to be added here too, or it would refuse
    // --help, --data-dir and the other options marked All.
    All = 31,
    // The commands that run the game.
    Games = Play | Script | Sim | Gallery,
    Windows = Play | Gallery,
};

// One row per command, used for finding it, for its limit of arguments and for its help.
struct CommandRule {
    const char* name;
    unsigned bit;
    // Starts with its own space when not empty, since the help texts append it directly to what
    // comes before.
    const char* arguments;  // after the name in the usage line
    std::size_t maxPositional;
    const char* summary;
};

// "play" has to stay the first row: UsageLine falls back to it for an unknown name. It also has to
// exist, as the parser starts from that command.
constexpr CommandRule Commands[] = {
    {"play", Play, "", 0, "play the game in a window (the command may be left out)"},
    {"script", Script, " [FILE]", 1,
     "run a game headless from a script (standard input when FILE is - or absent); its --help lists the commands"},
    {"sim", Sim, "", 0, "run the balance simulator"},
    {"gallery", Gallery, "", 0, "show the widget gallery in a window"},
    {"check-data", CheckData, "", 0, "load every table, catalog and language file and report errors"},
};

// How many words an option takes after its name: none, one, one or none, or two.
enum class Arity { Flag, Value, OptionalValue, SizeAndFile };

// One row per option. The texts are empty rather than null where there is nothing to say, because
// OptionHead reads the first character of value without a null check.
struct OptionRule {
    const char* name;
    Arity arity;
    unsigned commands;
    const char* value;  // the value's name in the help
    const char* help;
};

// Every option any command understands, with the commands that take it, so a typo or
// an option of another command is an error instead of a silently ignored setting.
constexpr OptionRule KnownOptions[] = {
    {"--data-dir", Arity::Value, All, "DIR", "saves, preferences and the log (default $XDG_DATA_HOME/tallgrass)"},
    {"--resources", Arity::Value, All, "DIR", "game data folder (default: found from the program's own place)"},
    {"--verbose", Arity::Flag, All, "", "information lines on standard error too (the window shows warnings only)"},
    {"--seed", Arity::Value, Games, "N", "seed of the random source (default 1)"},
    {"--clock", Arity::Value, Script | Sim, "TIME", "start of the fake local clock, yyyy-MM-ddTHH:mm:ss (default now)"},
    {"--size", Arity::Value, Windows | Script, "WxH", "window size in pixels (default 540x960)"},
    {"--scene", Arity::Value, Play | Script, "NAME", "scene to show: game (the default) or gallery"},
    {"--fps", Arity::Flag, Windows | Script, "", "show the frame-time label from the start (F3 toggles it)"},
    {"--offline", Arity::Flag, Windows | Script, "", "the game sees no network: plain videos are not attempted"},
    {"--splash", Arity::Flag, Script, "", "show the opening splash (the window always shows it)"},
    {"--keep-going", Arity::Flag, Script, "",
     "a failed command is reported and the script goes on; the status is still 2"},
    {"--render-icon", Arity::SizeAndFile, Play, "SIZE FILE", "draw the program's icon, SIZE pixels square, as a PNG"},
    {"--policy", Arity::Value, Sim, "NAME", "greedy (the default), idle, casual, or tutorial (plays a new game's tutorial)"},
    {"--hours", Arity::Value, Sim, "H", "hours the greedy or idle player plays (default 24)"},
    {"--days", Arity::Value, Sim, "D", "days of the casual player's calendar (default 21)"},
    {"--taps-per-second", Arity::Value, Sim, "N", "taps a second on the best-paying animal (default 0)"},
    {"--sessions-per-day", Arity::Value, Sim, "N", "the casual player's sessions a day (default 4)"},
    {"--session-minutes", Arity::Value, Sim, "M", "length of a casual session (default 10)"},
    {"--csv", Arity::OptionalValue, Sim, "[FILE]", "the run's samples as CSV (standard output when FILE is - or absent)"},
    {"--plot", Arity::Value, Sim, "FILE.svg", "a chart of level and income over the time played"},
    {"--from-save", Arity::Flag, Sim, "", "start from the save in the data folder (never written)"},
    {"--report", Arity::Flag, Sim, "", "the milestones of the three players side by side"},
    {"--help", Arity::Flag, All, "", "print the help (of the command, after one)"},
    {"--version", Arity::Flag, All, "", "print the version"},
};

// Matches the whole name, so "--see" does not find --seed. The pointer leads into the constant
// table and stays valid for the whole run, which lets Given keep it.
const OptionRule* FindOption(std::string_view name) {
    for (const OptionRule& option : KnownOptions)
        if (name == option.name) return &option;
    return nullptr;
}

const CommandRule* FindCommand(std::string_view name) {
    for (const CommandRule& command : Commands)
        if (name == command.name) return &command;
    return nullptr;
}

// "tallgrass" or "tallgrass sim": how messages name what was run.
std::string Program(const std::string& command) { return command == "play" ? "tallgrass" : "tallgrass " + command; }

// "  --size WxH" padded to the column where the help text starts.
std::string Padded(std::string head) {
    // Pads to 27 characters, but adds at least one space: "  --size WxH" has 12 and gets 15 more,
    // while a head of 30 grows to 31 and pushes its help text to the right.
    head.resize(std::max<std::size_t>(head.size() + 1, 27), ' ');
    return head;
}

std::string OptionHead(const OptionRule& option) {
    // The string_view makes this a comparison of text; two plain const char pointers would compare
    // addresses.
    if (option.name == std::string_view("--help")) return "  -h, --help";
    if (option.name == std::string_view("--version")) return "  -v, --version";
    std::string head = std::string("  ") + option.name;
    if (*option.value) head += std::string(" ") + option.value;
    return head;
}

// The options `commands` take; `annotate` names the commands of the options that not
// every command takes.
std::string OptionLines(unsigned commands, bool annotate) {
    std::string text;
    for (const OptionRule& option : KnownOptions) {
        // An option is listed when it shares at least one bit with the commands asked for.
        if (!(option.commands & commands)) continue;
        std::string which;
        // For --clock this gives " [script, sim]", in the order of the command table. Options
        // marked All get no brackets.
        if (annotate && option.commands != All) {
            for (const CommandRule& command : Commands)
                if (option.commands & command.bit) which += (which.empty() ? "" : ", ") + std::string(command.name);
            which = " [" + which + "]";
        }
        text += Padded(OptionHead(option)) + option.help + which + '\n';
    }
    return text;
}

// The value of --seed, or the error's text.
std::optional<std::string> ReadSeed(const std::string& value, std::uint64_t& seed) {
    // For an unsigned target from_chars takes no sign and no leading space, and reports a number
    // too large for 64 bits. It stops quietly at the first other character, so the end pointer is
    // compared too: "12x" reads 12 and is then refused.
    auto res = std::from_chars(value.data(), value.data() + value.size(), seed);
    if (res.ec != std::errc{} || res.ptr != value.data() + value.size() || value.empty())
        return "--seed needs a non-negative integer, not " + Quoted(value);
    return std::nullopt;
}

// An option as the first pass found it, waiting until the command is known. The values stay empty
// for a flag and for an optional value left out.
struct Given {
    const OptionRule* rule;
    std::string name;  // as typed, for messages
    std::vector<std::string> values;
};

// Takes the value(s) of `rule` after position i (or from "--name=value"); the error's
// text when they are missing.
std::optional<std::string> TakeValues(const OptionRule& rule, const std::optional<std::string>& inlineValue, int argc,
                                      const char* const* argv, int& i, std::vector<std::string>& values) {
    // Takes the word after position i and moves i onto it, so the caller's loop does not read it
    // again as an argument. When nothing is taken, i stays put.
    const auto next = [&](bool optional) -> std::optional<std::string> {
        if (i + 1 >= argc) return std::nullopt;
        const std::string_view word = argv[i + 1];
        // An optional value is never the next option; "-" is a value (standard output).
        if (optional && word.size() > 1 && word[0] == '-') return std::nullopt;
        ++i;
        return std::string(word);
    };
    switch (rule.arity) {
        case Arity::Flag:
            // Tests whether there was an equals sign, not whether text followed it: "--verbose="
            // is refused as well.
            if (inlineValue) return std::string(rule.name) + " takes no value";
            return std::nullopt;
        case Arity::Value:
            // An empty value after the equals sign counts as given, so "--scene=" stores an empty
            // text instead of taking the next word.
            if (inlineValue) {
                // The inline form leaves i alone, since name and value are one word.
                values.push_back(*inlineValue);
            } else if (auto value = next(false)) {
                values.push_back(*value);
            } else {
                return std::string(rule.name) + " needs a value (" + rule.value + ")";
            }
            return std::nullopt;
        case Arity::OptionalValue:
            if (inlineValue) values.push_back(*inlineValue);
            else if (auto value = next(true)) values.push_back(*value);
            return std::nullopt;
        case Arity::SizeAndFile:
            // The size comes first and the file second; Apply relies on both being there.
            for (int k = 0; k < 2; ++k) {
                auto value = next(false);
                if (!value) return std::string(rule.name) + " needs " + rule.value;
                values.push_back(*value);
            }
            return std::nullopt;
    }
    return std::nullopt;
}

// Puts a known option the command takes into `options`; the error's text otherwise.
std::optional<std::string> Apply(const Given& given, Options& options) {
    // The table's name with its dashes is the key for flags and values alike, so -h is stored as
    // "--help".
    const std::string name = given.rule->name;
    if (given.rule->arity == Arity::Flag) {
        // A repeated flag is stored once.
        if (!options.Has(name)) options.flags.push_back(name);
        return std::nullopt;
    }
    // Only an optional value can be missing here, so a bare --csv is stored exactly like "--csv
    // -".
    const std::string value = given.values.empty() ? "-" : given.values.front();
    if (name == "--data-dir") {
        // An empty name is a script's unset variable, not a wish for the default
        // folder, whose save the run would then overwrite.
        if (value.empty()) return "--data-dir needs a folder, not an empty name";
        // When an option with a value is repeated, the last one wins, as the options are applied
        // in the order typed.
        options.dataDir = value;
    } else if (name == "--clock") {
        options.clock = value;
    } else if (name == "--seed") {
        return ReadSeed(value, options.seed);
    } else if (name == "--resources") {
        options.resources = value;
    } else if (name == "--render-icon") {
        int size = 0;
        const std::string& text = given.values[0];
        auto res = std::from_chars(text.data(), text.data() + text.size(), size);
        // The whole text must be a number and both limits are allowed: 16 and 1024 pass, 15, 1025
        // and "64px" do not.
        if (res.ec != std::errc{} || res.ptr != text.data() + text.size() || size < 16 || size > 1024)
            return "--render-icon needs a size from 16 to 1024 pixels, not " + Quoted(text);
        options.renderIcon = Options::IconRequest{size, given.values[1]};
    } else {
        // Kept as text under the full name, such as "--hours"; whoever reads the value has to
        // convert and check it.
        options.values[name] = value;
    }
    return std::nullopt;
}

}  // namespace

// Expects the name with its dashes. Apply records just the valueless options here, so asking for
// "--csv" gives false even when it was typed.
bool Options::Has(const std::string& flag) const {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

// Options with a field of their own, such as --seed or --clock, are not put in this map by Apply
// and give nullopt here.
std::optional<std::string> Options::Value(const std::string& name) const {
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

// A variable that is set but empty counts as unset. With neither variable usable, the folder
// depends on where the program was started.
std::filesystem::path DefaultDataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tallgrass";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "tallgrass";
    return std::filesystem::current_path() / "tallgrass-data";
}

bool IsPlayersDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // The weakly canonical form follows links and also works when the end of the path does not
    // exist yet. On failure it is empty, and the path as given is compared instead.
    const auto a = std::filesystem::weakly_canonical(folder, error);
    const auto b = std::filesystem::weakly_canonical(DefaultDataDirectory(), error);
    return (a.empty() ? folder : a).lexically_normal() == (b.empty() ? DefaultDataDirectory() : b).lexically_normal();
}

std::variant<Options, CommandLineError> ParseCommandLine(int argc, const char* const* argv) {
    Options options;
    options.command = "play";
    // A reference into the result, so naming "play" outright can be told from leaving the command
    // out.
    bool& commandGiven = options.commandNamed;
    bool optionsEnded = false;
    std::vector<Given> given;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A lone "-" is a plain word, which lets script take it as its FILE, and so is an empty
        // argument.
        const bool looksLikeOption = !optionsEnded && arg.size() > 1 && arg[0] == '-';
        if (!looksLikeOption) {
            // Only the first plain word is tried as a command: in "script sim" the second word is
            // the FILE. After "--" no word is, so "-- sim" leaves the command at play with one
            // argument, which play then refuses.
            if (!commandGiven && !optionsEnded && FindCommand(arg)) {
                options.command = arg;
                commandGiven = true;
            } else if (!commandGiven && !optionsEnded) {
                return CommandLineError{"unknown command " + Quoted(arg) + " (see tallgrass --help)"};
            } else {
                options.positional.push_back(arg);
            }
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::string name = arg;
        std::optional<std::string> inlineValue;
        if (arg == "-h") name = "--help";
        else if (arg == "-v") name = "--version";
        else if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            // Cuts at the first equals sign, so "--data-dir=a=b" gives the value "a=b".
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const OptionRule* rule = arg.rfind("--", 0) == 0 || name != arg ? FindOption(name) : nullptr;
        if (!rule) return CommandLineError{"unknown option " + Shortened(arg) + " (see tallgrass --help)", options.command};
        Given option{rule, name, {}};
        // May move i past the words it takes as values.
        if (auto error = TakeValues(*rule, inlineValue, argc, argv, i, option.values))
            return CommandLineError{*error, options.command};
        given.push_back(std::move(option));
    }
    // The lookup cannot fail: the command is either "play" or a word FindCommand has already
    // found.
    const CommandRule& command = *FindCommand(options.command);
    for (const Given& option : given) {
        // For example --fps carries the bits 1, 8 and 2, together 11: gallery (8) shares one and
        // passes, sim (4) shares none and is refused. This runs before help is considered, so "sim
        // --fps --help" is an error too.
        if (!(option.rule->commands & command.bit))
            return CommandLineError{option.name + " is not an option of " + Program(options.command) + " (see " +
                                        Program(options.command) + " --help)",
                                    options.command};
        if (auto error = Apply(option, options)) return CommandLineError{*error, options.command};
    }
    // Asked for help or the version, the rest of the line does not matter.
    if (!options.Has("--help") && !options.Has("--version") && options.positional.size() > command.maxPositional) {
        // The limit is also the index of the first word too many: script allows 1, so in "script a
        // b" the message names "b".
        const std::string& extra = options.positional[command.maxPositional];
        return CommandLineError{options.command + " takes " +
                                    (command.maxPositional == 0 ? std::string("no arguments") : "one FILE") +
                                    ", not also " + Quoted(extra),
                                options.command};
    }
    // Still empty only when --data-dir was not given, as Apply refuses an empty name.
    if (options.dataDir.empty()) options.dataDir = DefaultDataDirectory();
    return options;
}

std::string UsageLine(const std::string& command) {
    const CommandRule* rule = FindCommand(command);
    if (!rule) rule = &Commands[0];
    // Play may be left out, so its line shows the general form instead of the name.
    if (rule->bit == Play) return "Usage: tallgrass [COMMAND] [OPTIONS] (see tallgrass --help)";
    return std::string("Usage: tallgrass ") + rule->name + " [OPTIONS]" + rule->arguments + " (see tallgrass " +
           rule->name + " --help)";
}

// The play row is printed as "(none)", since the game starts without a command.
std::string UsageText() {
    std::string text = "Usage: tallgrass [COMMAND] [OPTIONS]\n\nCommands:\n";
    for (const CommandRule& command : Commands)
        text += Padded(std::string("  ") + (command.bit == Play ? "(none)" : command.name) + command.arguments) +
                command.summary + '\n';
    text += "\nOptions (in brackets the commands that take them; tallgrass COMMAND --help for one):\n";
    return text + OptionLines(All, true);
}

std::string CommandUsageText(const std::string& name) {
    const CommandRule* command = FindCommand(name);
    // An unknown name gets the help for the whole program instead of an error.
    if (!command) return UsageText();
    const std::string program = command->bit == Play ? "tallgrass" : std::string("tallgrass ") + command->name;
    return "Usage: " + program + " [OPTIONS]" + command->arguments + "\n\n  " + command->summary + "\n\nOptions:\n" +
           OptionLines(command->bit, false);
}

}  // namespace Tallgrass::App
