/*
 * Reads the area and generator tables into a plain list of areas with their animals' names, in
 * table order.
 */
#include "presentation/farm/FarmPlan.h"

#include <optional>

#include "economy/EnvironmentBuilder.h"
#include "economy/GeneratorBuilder.h"

namespace Tallgrass::Presentation::Farm {

FarmPlan FarmPlan::FromTables() {
    FarmPlan plan;
    Models::GeneratorBuilder::EnsureLoaded();
    int row = 0;
    for (const auto& record : Models::EnvironmentBuilder::ReadEnvironmentRecords()) {
        Area area{record.Name, {}};
        // The row runs on across areas: after one with 5 generators the next starts at row 5. It
        // also advances past a missing name, which keeps later rows aligned.
        for (std::size_t slot = 0; slot < record.GeneratorBases.size(); ++slot, ++row) {
            const auto name = Models::GeneratorBuilder::BuildGenerator(
                row, [](const Models::GeneratorBaseCtorParams& params) { return std::optional<std::string>(params.Name); });
            if (name) area.animals.push_back(*name);
        }
        plan.areas.push_back(std::move(area));
    }
    return plan;
}

}  // namespace Tallgrass::Presentation::Farm
