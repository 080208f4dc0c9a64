#pragma once

#include <vector>

#include "core/Event.h"

namespace Tallgrass::Presentation::Farm {

// The generator views' report of their animal's upgrade cost, for a game without
// views: when an animal is planted or replanted and after each upgrade its cost is
// offered as the highest one, which sizes the Ship's reward.
class UpgradeCostReports {
public:
    UpgradeCostReports();
    UpgradeCostReports(const UpgradeCostReports&) = delete;
    UpgradeCostReports& operator=(const UpgradeCostReports&) = delete;

private:
    ScopedConnection planted;
    std::vector<ScopedConnection> upgraded;
};

}  // namespace Tallgrass::Presentation::Farm
