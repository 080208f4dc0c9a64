#pragma once

#include "app/CommandLine.h"

namespace Tallgrass::App {

// `tallgrass --render-icon SIZE FILE`: the program's icon as a PNG. Returns the
// process status (1 when it cannot be written).
int RunRenderIconCommand(const Options& options);

}  // namespace Tallgrass::App
