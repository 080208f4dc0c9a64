#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "core/DataErrors.h"
#include "core/ResourceLoader.h"

namespace Tallgrass {

// What a reader makes of the resource `name` while it gathers the resource's faults, kept
// with the loader's readings: the data check and the game read it once, and every
// caller gets that reading's result and has its faults added to `errors`.
//
//   auto table = KeptReading<std::optional<CSVTable>>(loader, path, errors,
//                                                     [&](DataErrors& faults) { ... });
template <typename T, typename Read>
T KeptReading(const ResourceLoader& loader, std::string_view name, DataErrors& errors, Read&& read) {
    struct Reading {
        T result;
        std::vector<DataError> faults;
    };
    Reading reading = loader.Reading<Reading>(name, [&] {
        DataErrors faults;
        Reading made{read(faults), {}};
        made.faults = faults.All();
        return made;
    });
    for (const DataError& fault : reading.faults) errors.Add(fault);
    return std::move(reading.result);
}

}  // namespace Tallgrass
