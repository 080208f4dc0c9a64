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
    // Plays like the greedy player in a few short sessions a day and is away in
    // between, as a closed app, collecting the while-away bonus on every return.
    Casual,
    // A new player in the game's scene, going by what the screen shows, until the
    // tutorial completes (app/tools/TutorialBot).
    Tutorial,
};

constexpr int SimFramesPerSecond = 60;
// The casual player's sessions are spread evenly over a waking day of this many
// hours, the first at its start; the night is the long absence.
constexpr double SimWakingHours = 16;
// The casual player's taps a second, a human's pace, in the first minute of a session.
constexpr double SimCasualTapsPerSecond = 3;

struct SimSettings {
    // How long the greedy and the idle player play, in hours.
    double hours = 24;
    // How long the casual player's calendar runs, in days.
    double days = 21;
    SimPolicy policy = SimPolicy::Greedy;
    // Taps a second on the best-paying animal; the casual player taps only in the
    // first minute of each session.
    double tapsPerSecond = 0;
    int sessionsPerDay = 4;
    double sessionMinutes = 10;
    std::optional<std::string> csvPath;
    std::optional<std::string> plotPath;
    bool fromSave = false;
    // The milestones of all three players side by side instead of one run.
    bool report = false;
};

struct Milestone {
    double seconds = 0;  // game time since the start; for the casual player, calendar time
    std::string event;   // "level 2", "plant Cat (Home)", "unlock Barnyard"
    double played = 0;   // seconds of play until then
};

// One visit of the casual player.
struct SimSession {
    double start = 0;   // calendar seconds since the game's start
    double played = 0;  // seconds of play before it
    double length = 0;  // seconds
    // Seconds into the session when something could first be bought, if ever.
    std::optional<double> firstAffordable;
};

// A point of the curve, every few seconds of play.
struct SimSample {
    double played = 0;
    int level = 0;
    float incomePerSecond = 0;
};

struct SimReport {
    std::vector<Milestone> milestones;
    std::vector<SimSession> sessions;  // the casual player's only
    std::vector<SimSample> samples;
    std::vector<std::string> areas;  // every environment's name, in table order
    std::string firstAnimal;         // the first, second and last animal of the tables,
    std::string secondAnimal;        // "Cat (Home)"
    std::string lastAnimal;
    double hearts = 0;
    float incomePerSecond = 0;
    int level = 0;
    int planted = 0;
    std::vector<int> boosterLevels;  // Food, Petting, Vaccine
    double played = 0;               // seconds
    double elapsed = 0;              // seconds of game time, play and absences
};

// The simulator's options, or the text of what is wrong with them.
std::variant<SimSettings, std::string> ParseSimSettings(const Options& options);

// Plays a fresh game headless in frames of 1/60 s: the greedy and the idle player for
// `settings.hours`, the casual player for `settings.days`. `csv`, when given, gets one
// row per simulated minute of play.
SimReport RunSimulation(const Options& options, const SimSettings& settings, std::ostream* csv);

// `tallgrass sim`: the milestone table on standard output; status 0, 1 for broken
// data (thrown as DataError), 2 for bad options.
int RunSimCommand(const Options& options);

// "h:mm:ss" for a number of seconds.
std::string FormatSimTime(double seconds);

// The 1-based day of a number of seconds since the start.
int SimDay(double seconds);

}  // namespace Tallgrass::App
