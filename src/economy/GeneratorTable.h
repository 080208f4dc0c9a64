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
