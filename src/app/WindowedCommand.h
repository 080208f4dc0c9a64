#pragma once

#include "app/CommandLine.h"

namespace Tallgrass::App {

// `tallgrass gallery` and `tallgrass` (play): a window showing a scene until it is closed.
// Returns the process status.
int RunWindowedCommand(const Options& options);

}  // namespace Tallgrass::App
