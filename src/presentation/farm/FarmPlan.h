#pragma once

#include <string>
#include <vector>

namespace Tallgrass::Presentation::Farm {

// What the farm shows, read from the data tables before any game exists: the areas in
// table order with their animals in order. The scene is built from it, so there is a
// field for every environment and a pen for every generator the game will bind.
struct FarmPlan {
    struct Area {
        std::string name;
        std::vector<std::string> animals;
    };
    std::vector<Area> areas;

    // From the registered resources; DataError when a table is broken.
    static FarmPlan FromTables();
};

}  // namespace Tallgrass::Presentation::Farm
