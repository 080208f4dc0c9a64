#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "core/DataErrors.h"
#include "core/CSVReader.h"
#include "economy/GeneratorCtorParams.h"

namespace Tallgrass::Models {

// The "GeneratorData" table read into construction records. It stands apart from the
// builder that keeps the records for the run, so the data check reads the table
// without filling the builder.
struct GeneratorTable {
    static constexpr const char* ResourceName = "GeneratorData";

    // Bounds that no sane table comes near but that keep every later figure finite. At
    // the top level an animal makes 50 times its base income a production; with every
    // multiplier the boosters and the shop give, 1e15 of it stays far inside float32
    // (3.4e38), in which incomes are kept. The upgrade price is the base cost times the
    // multiplier to the power of the level: it must grow (a multiplier of 1 or less makes
    // upgrades free or ever cheaper), and a multiplier of at most 10 keeps the price of
    // level 50 of the dearest animal float32 can price (10^50 * 3.4e38) inside double.
    static constexpr float MaxBaseIncome = 1e15f;
    static constexpr float MaxCostMultiplier = 10.0f;

    std::vector<std::shared_ptr<GeneratorCtorParams>> records;  // in row order
    std::size_t writtenRows = 0;  // as written, rows the reader left out included

    // Adds every fault to `errors`. A row with a bad value keeps its record (the value
    // reads as zero), so the rows after it are still read and checked. Nothing when the
    // header lacks a column.
    static std::optional<GeneratorTable> Parse(const Helpers::CSVTable& table, DataErrors& errors);
    // The resource from the registered loader; nothing when it is missing too.
    static std::optional<GeneratorTable> Read(DataErrors& errors);
};

}  // namespace Tallgrass::Models
