/*
 * Hands a log line to the registered sinks in registration order, or prints it to standard error
 * when there are none.
 */
#include "core/Log.h"

#include <cstdio>

#include "core/Servarium.h"

namespace Tallgrass {

// Write prints the result's data() with %s, which needs a terminating null; returning only string
// literals provides it.
std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& sinks = Servarium::RequestAll<ILogSink>();
    if (sinks.empty()) {
        // A string_view need not end in a null, so the message's length is passed as the
        // precision.
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level).data(), static_cast<int>(message.size()),
                     message.data());
        return;
    }
    // A sink may log while writing (a file that cannot be opened); index, do not iterate.
    for (std::size_t i = 0; i < sinks.size(); ++i) sinks[i]->Write(level, message);
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

}  // namespace Tallgrass
