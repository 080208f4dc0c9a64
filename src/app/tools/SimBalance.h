#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/tools/Simulator.h"

namespace Tallgrass::App {

// A milestone that tells the shape of the curve, and when a run reached it.
struct BalanceMilestone {
    std::string label;  // "level 5", "Pond unlocked", "last animal (Rhino)"
    std::optional<Milestone> reached;
};

// The first and the second animal, levels 2, 5, 10, 50 and 100, every area after the first, the last
// animal, and Food and Petting at their top level, in that order.
std::vector<BalanceMilestone> BalanceMilestones(const SimReport& report);

// `tallgrass sim --report`: the greedy, the idle and the casual player from fresh games,
// their milestones side by side.
int RunBalanceReport(const Options& options, const SimSettings& settings);

}  // namespace Tallgrass::App
