#include "economy/EnvironmentTable.h"

#include <set>
#include <string>

namespace Tallgrass::Models {

std::vector<EnvironmentCtorParams> EnvironmentTable::Parse(const Helpers::CSVTable& table,
                                                           std::optional<std::size_t> generatorRows,
                                                           DataErrors& errors) {
    if (!table.HasColumns({"Name", "AnimalCount", "RequiredLevels", "Cost"}, errors)) return {};
    std::vector<EnvironmentCtorParams> records;
    std::set<std::string> names;
    long long slots = 0;
    const std::size_t rows = table.Column("Name").values.size();
    // Rows left out for their shape are reported as such.
    if (table.writtenRows == 0) errors.Add(DataError(table.fileName, "has no area: the farm needs at least one row"));
    for (std::size_t r = 0; r < rows; ++r) {
        EnvironmentCtorParams params;
        params.Name = table.Text("Name", r);
        params.Cost = table.Int32("Cost", r, errors);
        params.RequiredLevels = table.Int32("RequiredLevels", r, errors);
        const std::size_t faultsBefore = errors.Count();
        std::int32_t animalCount = table.Int32("AnimalCount", r, errors);
        if (animalCount < 0) {
            errors.Add(table.ErrorAt("AnimalCount", r, "is negative"));
            animalCount = 0;
        } else if (animalCount == 0 && errors.Count() == faultsBefore) {
            // The farm shows an area through its animals; one without any cannot be played.
            errors.Add(table.ErrorAt("AnimalCount", r, "is no animal: an area holds at least one"));
        }
        if (!names.insert(params.Name).second) errors.Add(table.ErrorAt("Name", r, "is a repeated area name"));
        if (params.RequiredLevels < 0) errors.Add(table.ErrorAt("RequiredLevels", r, "is negative"));
        if (params.Cost < 0) errors.Add(table.ErrorAt("Cost", r, "is negative"));
        // Only the row that first goes past the generator table is at fault; the rows
        // after it are not blamed again.
        const bool fitted = !generatorRows || slots <= static_cast<long long>(*generatorRows);
        slots += animalCount;
        if (fitted && generatorRows && slots > static_cast<long long>(*generatorRows))
            errors.Add(table.ErrorAt("AnimalCount", r,
                                     "takes the animal slots to " + std::to_string(slots) + ", but GeneratorData has only " +
                                         std::to_string(*generatorRows) + " rows"));
        // Slots for rows the generator table does not have would only take memory: two
        // billion of them are written in a few bytes.
        if (generatorRows && slots <= static_cast<long long>(*generatorRows))
            params.GeneratorBases.resize(static_cast<std::size_t>(animalCount));
        params.IsUnlocked = r == 0;
        records.push_back(std::move(params));
    }
    return records;
}

std::vector<EnvironmentCtorParams> EnvironmentTable::Read(std::optional<std::size_t> generatorRows, DataErrors& errors) {
    const auto table = Helpers::CSVReader::Read(ResourceName, errors);
    if (!table) return {};
    return Parse(*table, generatorRows, errors);
}

}  // namespace Tallgrass::Models
