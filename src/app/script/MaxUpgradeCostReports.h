#pragma once

#include <vector>

#include "core/Event.h"

namespace Tallgrass::App {

// Stands in for the generator views while the game runs headless: a view reports its
// animal's upgrade cost when it is planted or replanted and after each upgrade, which
// sizes the Ship's reward.
class MaxUpgradeCostReports {
public:
    MaxUpgradeCostReports();
    MaxUpgradeCostReports(const MaxUpgradeCostReports&) = delete;
    MaxUpgradeCostReports& operator=(const MaxUpgradeCostReports&) = delete;

private:
    ScopedConnection planted;
    std::vector<ScopedConnection> upgraded;
};

}  // namespace Tallgrass::App
