#pragma once

#include <cstdint>
#include <string>

namespace Tallgrass::Models {

// What one row of the generator table says about an animal. The builder keeps one
// record per row for the whole run; generators copy what they need from it.
struct GeneratorBaseCtorParams {
    virtual ~GeneratorBaseCtorParams() = default;

    std::string Name;
    float BaseIncome = 0;                 // hearts per production at level 1
    float CostMultiplier = 0;             // growth base of the upgrade cost
    float BaseCost = 0;                   // planting cost and base of the upgrade cost
    float RequiredTimeForProduction = 0;  // seconds per production
    std::uint16_t Level = 0;              // starting level
    std::uint16_t MaxLevel = 0;
};

struct GeneratorCtorParams : GeneratorBaseCtorParams {
    std::uint16_t RequiredLevel = 0;  // player level needed to plant
};

}  // namespace Tallgrass::Models
