// The simulator's command-line options and the ranges they must keep.
#include <cmath>
#include <cstdio>

#include "app/tools/Simulator.h"

namespace Tallgrass::App {
namespace {

// A number option and the range in which a run stays meaningful and ends in seconds:
// a year of game time at sixty frames a second would take the simulator hours, and a
// number beyond any clock would overflow the time it prints.
struct NumberRange {
    const char* name;
    double min;
    double max;
    bool whole;
};

constexpr NumberRange HoursRange{"--hours", 0, 1000, false};
constexpr NumberRange DaysRange{"--days", 0, 40, false};
// More than a few taps a second is no human's; one a frame is the most a frame can take.
constexpr NumberRange TapsRange{"--taps-per-second", 0, 20, false};
constexpr NumberRange SessionsRange{"--sessions-per-day", 1, 16, true};
constexpr NumberRange SessionMinutesRange{"--session-minutes", 1, 60, false};

// The report runs the greedy and the idle player this long unless --hours says.
constexpr double ReportHours = 48;

std::string RangeText(const NumberRange& range) {
    char text[96];
    std::snprintf(text, sizeof text, "%s needs a %snumber from %g to %g", range.name, range.whole ? "whole " : "",
                  range.min, range.max);
    return text;
}

// Reads the option when it is given; the error's text when it is not a number in range.
std::optional<std::string> ReadNumber(const Options& options, const NumberRange& range, double& value) {
    const auto text = options.Value(range.name);
    if (!text) return std::nullopt;
    double parsed = 0;
    bool ok = false;
    try {
        std::size_t used = 0;
        parsed = std::stod(*text, &used);
        ok = used == text->size();
    } catch (const std::exception&) {
    }
    // The negated test refuses NaN too.
    if (!ok || !(parsed >= range.min && parsed <= range.max) || (range.whole && parsed != std::floor(parsed)))
        return RangeText(range) + ", not \"" + *text + "\"";
    value = parsed;
    return std::nullopt;
}

}  // namespace

std::variant<SimSettings, std::string> ParseSimSettings(const Options& options) {
    SimSettings settings;
    settings.report = options.Has("--report");
    if (auto policy = options.Value("--policy")) {
        if (*policy == "greedy")
            settings.policy = SimPolicy::Greedy;
        else if (*policy == "idle")
            settings.policy = SimPolicy::Idle;
        else if (*policy == "casual")
            settings.policy = SimPolicy::Casual;
        else if (*policy == "tutorial")
            settings.policy = SimPolicy::Tutorial;
        else
            return "--policy is greedy, idle, casual or tutorial, not \"" + *policy + "\"";
    }
    if (settings.policy == SimPolicy::Tutorial) {
        // The bot plays until the tutorial ends, in the game's own scene and data folder.
        for (const char* option : {"--hours", "--days", "--taps-per-second", "--sessions-per-day", "--session-minutes",
                                   "--csv", "--plot"})
            if (options.Value(option)) return std::string("--policy tutorial takes no ") + option;
        if (options.Has("--from-save") || settings.report)
            return std::string("--policy tutorial takes no ") + (settings.report ? "--report" : "--from-save");
        if (!options.positional.empty()) return "sim takes no arguments, only options";
        return settings;
    }
    const bool casual = settings.policy == SimPolicy::Casual;
    if (casual) settings.tapsPerSecond = SimCasualTapsPerSecond;
    if (settings.report) settings.hours = ReportHours;
    double sessions = settings.sessionsPerDay;
    for (auto [range, value] : {std::pair{&HoursRange, &settings.hours},
                                {&DaysRange, &settings.days},
                                {&TapsRange, &settings.tapsPerSecond},
                                {&SessionsRange, &sessions},
                                {&SessionMinutesRange, &settings.sessionMinutes}})
        if (auto error = ReadNumber(options, *range, *value)) return *error;
    settings.sessionsPerDay = static_cast<int>(sessions);

    const bool hours = options.Value("--hours").has_value();
    const bool days = options.Value("--days").has_value();
    if (settings.report) {
        for (const char* option : {"--policy", "--csv", "--plot"})
            if (options.Value(option)) return std::string("--report compares every policy and takes no ") + option;
        if (options.Has("--from-save")) return "--report compares fresh games and takes no --from-save";
    } else {
        if (hours && days) return "give --hours or --days, not both";
        if (!casual && (options.Value("--sessions-per-day") || options.Value("--session-minutes")))
            return "--sessions-per-day and --session-minutes are for --policy casual";
        // One span, in the unit the player's policy counts in.
        if (casual && hours) settings.days = settings.hours / 24;
        if (!casual && days) settings.hours = settings.days * 24;
    }
    settings.csvPath = options.Value("--csv");
    settings.plotPath = options.Value("--plot");
    settings.fromSave = options.Has("--from-save");
    if (!options.positional.empty()) return "sim takes no arguments, only options";
    return settings;
}

}  // namespace Tallgrass::App
