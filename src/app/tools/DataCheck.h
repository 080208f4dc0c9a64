#pragma once

#include <iosfwd>

#include "app/CommandLine.h"
#include "core/DataErrors.h"

namespace Tallgrass::App {

// Reads every piece of shipped data the model uses (tables, catalog, sound table,
// language files) through the registered resource loader and adds each fault to
// `errors`, going on past it to the next value and the next file.
void CollectShippedDataErrors(DataErrors& errors);

// The same for start-up: throws DataError, a DataErrorList of every fault, whose
// message is the first.
void VerifyShippedData();

// Every fault of the resource folder the options name, the sprite manifest included;
// a folder that is not there is one fault.
void CheckData(const Options& options, DataErrors& errors);

// One line for each fault, "tallgrass: file:line:column: ...".
void PrintDataErrors(std::ostream& out, const DataErrors& errors);

// `tallgrass check-data`: "Data OK" and status 0, or every fault, then "N errors", and
// status 1.
int RunCheckDataCommand(const Options& options);

}  // namespace Tallgrass::App
