/*
 * Reads the generator table first, because its written row count limits the slots the environment
 * table may claim.
 */
#include "economy/DataTableCheck.h"

#include "economy/EnvironmentTable.h"
#include "economy/GeneratorTable.h"

namespace Tallgrass::Models {

void CheckDataTables(DataErrors& errors) {
    const auto generators = GeneratorTable::Read(errors);
    EnvironmentTable::Read(generators ? std::optional<std::size_t>(generators->writtenRows) : std::nullopt, errors);
}

}  // namespace Tallgrass::Models
