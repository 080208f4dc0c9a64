#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "app/CommandLine.h"

namespace Tallgrass::App {

// How the simulated player plays.
enum class SimPolicy {
    // Once a second: a ready level-up, then the best affordable purchase.
    Greedy,
    // Plants the first animal and nothing else.
    Idle,
};

struct SimSettings {
    double hours = 24;
    SimPolicy policy = SimPolicy::Greedy;
    double tapsPerSecond = 0;
    std::optional<std::string> csvPath;
    bool fromSave = false;
};

struct Milestone {
    double seconds = 0;
    std::string event;  // "level 2", "plant Cat (Home)", "unlock Barnyard"
};

struct SimReport {
    std::vector<Milestone> milestones;
    double hearts = 0;
    float incomePerSecond = 0;
    int level = 0;
    int planted = 0;
};

// The simulator's options, or the text of what is wrong with them.
std::variant<SimSettings, std::string> ParseSimSettings(const Options& options);

// Plays a fresh game headless in frames of 1/60 s for `settings.hours` of game time.
// `csv`, when given, gets one row per simulated minute.
SimReport RunSimulation(const Options& options, const SimSettings& settings, std::ostream* csv);

// `tallgrass sim`: the milestone table on standard output; status 0, 1 for broken
// data (thrown as DataError), 2 for bad options.
int RunSimCommand(const Options& options);

// "h:mm:ss" for a number of seconds.
std::string FormatSimTime(double seconds);

}  // namespace Tallgrass::App
