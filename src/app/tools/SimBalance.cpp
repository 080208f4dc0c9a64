/*
 * Turns simulation reports into a table that compares how fast three policies progress.
 * RunBalanceReport runs the simulator once per policy, BalanceMilestones reduces each report to
 * the same ordered list of rows, and the rows are printed side by side by index. Milestones are
 * matched by their exact event text, so a change to the wording of an event empties its cell
 * instead of failing.
 */
#include "app/tools/SimBalance.h"

#include <cstdio>
#include <iostream>

namespace Tallgrass::App {
namespace {

// Returns the first match as a pointer into the report, valid only while that report's milestones
// stay unchanged, or null when the run never got there.
const Milestone* Find(const SimReport& report, const std::string& event) {
    for (const Milestone& milestone : report.milestones)
        if (milestone.event == event) return &milestone;
    return nullptr;
}

// The casual cell shows two clocks: the day comes from `seconds`, the time in play from `played`.
// A milestone not reached is a dash.
std::string Cell(const std::optional<Milestone>& reached, bool casual) {
    if (!reached) return "-";
    if (!casual) return FormatSimTime(reached->seconds);
    return "day " + std::to_string(SimDay(reached->seconds)) + ", " + FormatSimTime(reached->played) + " played";
}

}  // namespace

std::vector<BalanceMilestone> BalanceMilestones(const SimReport& report) {
    std::vector<BalanceMilestone> rows;
    auto add = [&](const std::string& label, const std::string& event) {
        const Milestone* found = Find(report, event);
        rows.push_back({label, found ? std::optional<Milestone>(*found) : std::nullopt});
    };
    // Cuts a name at its first " (", so that the label does not nest brackets. A name without one
    // is kept whole, as find then gives npos. The event lookup still uses the full name.
    auto name = [](const std::string& animal) { return animal.substr(0, animal.find(" (")); };
    add("first animal (" + name(report.firstAnimal) + ")", "plant " + report.firstAnimal);
    add("second animal (" + name(report.secondAnimal) + ")", "plant " + report.secondAnimal);
    for (int level : {2, 5, 10, 50, 100}) add("level " + std::to_string(level), "level " + std::to_string(level));
    // Starts at 1 to leave out the first area.
    for (std::size_t i = 1; i < report.areas.size(); ++i)
        add(report.areas[i] + " unlocked", "unlock " + report.areas[i]);
    add("last animal (" + name(report.lastAnimal) + ")", "plant " + report.lastAnimal);
    // Both at the top: the later of the two.
    const Milestone* food = Find(report, "Food level 50");
    const Milestone* petting = Find(report, "Petting level 50");
    rows.push_back({"Food and Petting at level 50", std::nullopt});
    // The row stays empty unless both were reached. With Food at 900 s and Petting at 1200 s it
    // shows 1200 s.
    if (food && petting) rows.back().reached = food->seconds > petting->seconds ? *food : *petting;
    return rows;
}

int RunBalanceReport(const Options& options, const SimSettings& settings) {
    SimReport reports[3];
    const SimPolicy policies[3] = {SimPolicy::Greedy, SimPolicy::Idle, SimPolicy::Casual};
    for (int i = 0; i < 3; ++i) {
        // A fresh copy for each policy, so one run's pace of taps does not carry over to the next.
        SimSettings run = settings;
        run.policy = policies[i];
        // Each policy with its own default pace of taps unless one was asked for.
        if (!options.Value("--taps-per-second"))
            run.tapsPerSecond = policies[i] == SimPolicy::Casual ? SimCasualTapsPerSecond : 0;
        reports[i] = RunSimulation(options, run, nullptr);
    }
    char heading[200];
    std::snprintf(heading, sizeof heading,
                  "greedy and idle: %g hours of play; casual: %g days of %d sessions of %g minutes", settings.hours,
                  settings.days, settings.sessionsPerDay, settings.sessionMinutes);
    std::cout << heading << "\n\n";
    const std::vector<BalanceMilestone> rows[3] = {BalanceMilestones(reports[0]), BalanceMilestones(reports[1]),
                                                   BalanceMilestones(reports[2])};
    std::printf("%-30s %-11s %-11s %s\n", "milestone", "greedy", "idle", "casual");
    // The first report's row count drives all three columns, so the reports must list equally many
    // areas.
    for (std::size_t r = 0; r < rows[0].size(); ++r)
        std::printf("%-30s %-11s %-11s %s\n", rows[0][r].label.c_str(), Cell(rows[0][r].reached, false).c_str(),
                    Cell(rows[1][r].reached, false).c_str(), Cell(rows[2][r].reached, true).c_str());
    int empty = 0;
    // Counts a session when nothing was ever affordable or the first chance came at 60 seconds or
    // later: 59 adds 0, 60 adds 1.
    for (const SimSession& session : reports[2].sessions)
        empty += session.firstAffordable && *session.firstAffordable < 60 ? 0 : 1;
    std::printf("\ncasual sessions with nothing to buy in their first minute: %d of %zu\n", empty,
                reports[2].sessions.size());
    return 0;
}

}  // namespace Tallgrass::App
