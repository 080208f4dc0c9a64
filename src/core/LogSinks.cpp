/*
 * Writes log lines to standard error or a file, and searches the lines kept in memory.
 */
#include "core/LogSinks.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace Tallgrass {

void StderrLogSink::Write(LogLevel level, std::string_view message) {
    // The levels rise in severity: with minimum Warning (1), Info (0) is dropped and Error (2)
    // passes.
    if (static_cast<int>(level) < static_cast<int>(minimum)) return;
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level).data(), static_cast<int>(message.size()),
                 message.data());
}

// Appending keeps what earlier runs wrote. A failed open does not throw; Write then drops its
// lines.
FileLogSink::FileLogSink(const std::filesystem::path& path) { file.open(path, std::ios::app); }

void FileLogSink::Write(LogLevel level, std::string_view message) {
    if (!file.is_open()) return;
    // The log file records when a line was written on this machine, whatever the game's clock says.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &local);
    file << stamp << " [" << LogLevelName(level) << "] " << message << '\n';
    file.flush();
}

bool MemoryLogSink::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts lines, not occurrences: a line holding the text twice adds one, and an empty text matches
// every line.
std::size_t MemoryLogSink::Count(std::string_view text) const {
    std::size_t count = 0;
    for (const Line& line : lines)
        if (line.message.find(text) != std::string::npos) ++count;
    return count;
}

}  // namespace Tallgrass
