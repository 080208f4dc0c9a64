#pragma once

#include "app/CommandLine.h"

namespace Tallgrass::App {

// Reads every piece of shipped data (tables, catalog, sound table, language files)
// through the registered resource loader; throws DataError at the first fault.
void VerifyShippedData();

// The same with the resource folder the options name.
void CheckData(const Options& options);

// `tallgrass check-data`: "Data OK" and status 0, or the fault and status 1.
int RunCheckDataCommand(const Options& options);

}  // namespace Tallgrass::App
