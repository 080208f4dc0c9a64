#pragma once

#include <string>
#include <string_view>

#include "core/IService.h"

namespace Tallgrass {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

// Where log lines go. The app registers the standard-error and log-file sinks; tests
// register a sink that records. With no sink registered, lines go to standard error.
class ILogSink : public IService {
public:
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

namespace Log {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(LogLevel level, std::string_view message);
}  // namespace Log

}  // namespace Tallgrass
