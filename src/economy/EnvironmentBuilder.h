#pragma once

#include <vector>

#include "economy/Environment.h"

namespace Tallgrass::Models {

// Builds a fresh game's environments from the "EnvironmentData" table, each filled
// with the next "AnimalCount" rows of the generator table.
class EnvironmentBuilder {
public:
    // Needs the game in the registry (generators take it when they are made).
    static EnvironmentList BuildEnvironments();

    // The table's records with empty generator slots, checked against the generator
    // table; DataError (the faults of either) when either is malformed. Needs no game.
    static std::vector<EnvironmentCtorParams> ReadEnvironmentRecords();
};

}  // namespace Tallgrass::Models
