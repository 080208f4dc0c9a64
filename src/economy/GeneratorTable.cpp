/*
 * Turns the CSV table into records and collects faults along the way instead of stopping at the
 * first. Read fetches the resource and passes it to Parse, which gives up only when a column is
 * missing. A bad cell merely adds an error and still yields a record, so a caller must look at the
 * errors before using the result.
 */
#include "economy/GeneratorTable.h"

#include <set>
#include <string>

namespace Tallgrass::Models {

std::optional<GeneratorTable> GeneratorTable::Parse(const Helpers::CSVTable& table, DataErrors& errors) {
    if (!table.HasColumns({"Name", "BaseCost", "BaseIncome", "CostMultiplier", "RequiredLevel"}, errors))
        return std::nullopt;
    GeneratorTable result;
    result.writtenRows = table.writtenRows;
    std::set<std::string> names;
    const std::size_t rows = table.Column("Name").values.size();
    for (std::size_t r = 0; r < rows; ++r) {
        auto params = std::make_shared<GeneratorCtorParams>();
        // The starting level, top level and production time have no column; they are the same for
        // each row.
        params->Level = 1;
        params->MaxLevel = 50;
        params->Name = table.Text("Name", r);
        params->RequiredTimeForProduction = 1.0f;
        params->BaseCost = table.Float("BaseCost", r, errors);
        params->BaseIncome = table.Float("BaseIncome", r, errors);
        // Comparing the fault count before and after the read shows whether this cell failed. A
        // failed cell reads as zero, which would otherwise be reported a second time as not above
        // 1.
        const std::size_t faultsBefore = errors.Count();
        params->CostMultiplier = table.Float("CostMultiplier", r, errors);
        // A value that does not parse is reported as that alone.
        const bool multiplierRead = errors.Count() == faultsBefore;
        params->RequiredLevel = table.UInt16("RequiredLevel", r, errors);
        // Of two rows with the same name, the second is reported. Empty names never enter the set,
        // so they are not also called repeated.
        if (params->Name.empty()) errors.Add(table.ErrorAt("Name", r, "is an empty name"));
        else if (!names.insert(params->Name).second) errors.Add(table.ErrorAt("Name", r, "is a repeated name"));
        if (params->BaseCost < 0) errors.Add(table.ErrorAt("BaseCost", r, "is negative"));
        if (params->BaseIncome < 0) errors.Add(table.ErrorAt("BaseIncome", r, "is negative"));
        else if (params->BaseIncome > MaxBaseIncome)
            errors.Add(table.ErrorAt("BaseIncome", r, "is above 1e15, past which a played game's hearts overflow"));
        if (multiplierRead && params->CostMultiplier <= 1)
            errors.Add(table.ErrorAt("CostMultiplier", r, "is not above 1: upgrades would never cost more"));
        else if (params->CostMultiplier > MaxCostMultiplier)
            errors.Add(table.ErrorAt("CostMultiplier", r, "is above 10, past which the prices of the top levels overflow"));
        // The move empties params, so the checks above have to come first.
        result.records.push_back(std::move(params));
    }
    return result;
}

std::optional<GeneratorTable> GeneratorTable::Read(DataErrors& errors) {
    const auto table = Helpers::CSVReader::Read(ResourceName, errors);
    if (!table) return std::nullopt;
    return Parse(*table, errors);
}

}  // namespace Tallgrass::Models
