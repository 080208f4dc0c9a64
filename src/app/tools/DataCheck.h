#pragma once

#include <iosfwd>

#include "app/CommandLine.h"
#include "core/DataErrors.h"

namespace Tallgrass::App {

// Every fault of the resource folder the options name, the sprite manifest included;
// a folder that is not there is one fault.
void CheckData(const Options& options, DataErrors& errors);

// One line for each fault, "tallgrass: file:line:column: ...".
void PrintDataErrors(std::ostream& out, const DataErrors& errors);

// `tallgrass check-data`: "Data OK" and status 0, or every fault, then "N errors", and
// status 1.
int RunCheckDataCommand(const Options& options);

}  // namespace Tallgrass::App
