/*
 * Drops plain messages whatever their check flag says and forwards errors to the core log.
 */
#include "presentation/diagnostics/Logger.h"

#include "core/Log.h"

namespace Tallgrass::Presentation::Diagnostics {

void Logger::Log(std::string_view /*message*/, bool /*logWithCheck*/) {}

void Logger::LogError(std::string_view message) { Tallgrass::Log::Error(message); }

}  // namespace Tallgrass::Presentation::Diagnostics
