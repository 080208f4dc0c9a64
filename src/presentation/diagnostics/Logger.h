#pragma once

#include <string_view>

namespace Tallgrass::Presentation::Diagnostics {

// The game's own log calls. Chatty `Log` lines are left in the code for development and
// cost nothing in the game; errors always reach the error log.
class Logger {
public:
    static void Log(std::string_view message, bool logWithCheck = false);
    static void LogError(std::string_view message);
};

}  // namespace Tallgrass::Presentation::Diagnostics
