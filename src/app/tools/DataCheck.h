#pragma once

#include "app/CommandLine.h"

namespace Tallgrass::App {

// Loads every shipped table the game reads at start-up; throws DataError at the
// first fault.
void CheckData(const Options& options);

// `tallgrass check-data`: "Data OK" and status 0, or the fault and status 1.
int RunCheckDataCommand(const Options& options);

}  // namespace Tallgrass::App
