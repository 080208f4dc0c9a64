#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/DataErrors.h"
#include "core/CSVReader.h"
#include "economy/Environment.h"

namespace Tallgrass::Models {

// The "EnvironmentData" table read into records with empty generator slots, apart
// from the builder that fills them.
class EnvironmentTable {
public:
    static constexpr const char* ResourceName = "EnvironmentData";

    // Adds every fault to `errors`; a row with a bad value still gives its record. The
    // slots must fit in `generatorRows` rows of the generator table; when that table
    // could not be read, its size is unknown and the slots are not checked against it.
    // A record's slots are made only while they fit in known rows (a faulty table is
    // never built into a game).
    static std::vector<EnvironmentCtorParams> Parse(const Helpers::CSVTable& table,
                                                    std::optional<std::size_t> generatorRows, DataErrors& errors);
    // The resource from the registered loader; no records when it is missing.
    static std::vector<EnvironmentCtorParams> Read(std::optional<std::size_t> generatorRows, DataErrors& errors);
};

}  // namespace Tallgrass::Models
