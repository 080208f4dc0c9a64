/*
 * Turns the environment table's records into areas and fills their empty slots with generators,
 * walking through the generator table once in row order.
 */
#include "economy/EnvironmentBuilder.h"

#include "economy/EnvironmentTable.h"
#include "economy/Generator.h"
#include "economy/GeneratorBuilder.h"

namespace Tallgrass::Models {

std::vector<EnvironmentCtorParams> EnvironmentBuilder::ReadEnvironmentRecords() {
    DataErrors errors;
    const auto generatorRows = errors.Collect(GeneratorBuilder::RowCount);
    std::vector<EnvironmentCtorParams> records =
        EnvironmentTable::Read(generatorRows ? std::optional<std::size_t>(*generatorRows) : std::nullopt, errors);
    // Thrown only after both tables are read, so the faults of both are reported together.
    errors.ThrowIfAny();
    return records;
}

EnvironmentList EnvironmentBuilder::BuildEnvironments() {
    std::vector<EnvironmentCtorParams> records = ReadEnvironmentRecords();
    EnvironmentList environments;
    int s = 0;
    for (EnvironmentCtorParams& record : records) {
        auto environment = std::make_unique<Environment>(std::move(record));
        const int animalCount = static_cast<int>(environment->generatorBases.size());
        for (int i = 0; i < animalCount; ++i) {
            // s is the area's first generator row: areas with 3 and 4 animals take rows 0 to 2 and
            // 3 to 6.
            std::unique_ptr<Generator> generator = GeneratorBuilder::BuildGenerator(s + i, Generator::Creator);
            // The environment lives on the heap, so this pointer stays valid when its owner moves
            // into the list.
            generator->Environment = environment.get();
            environment->generatorBases[static_cast<std::size_t>(i)] = std::move(generator);
        }
        s += animalCount;
        environments.push_back(std::move(environment));
    }
    return environments;
}

}  // namespace Tallgrass::Models
