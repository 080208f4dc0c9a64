#pragma once

#include "app/CommandLine.h"

namespace Tallgrass::App {

// `tallgrass` in the browser: the game in the page's canvas, its frames run by the
// browser. Returns once the game is running; the game lives on past main.
int RunBrowserCommand(const Options& options);

}  // namespace Tallgrass::App
