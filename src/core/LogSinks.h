#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Log.h"

namespace Tallgrass {

// "[error] message" lines on standard error, from `minimum` up (the window shows a
// player warnings and errors; the log file keeps the rest).
class StderrLogSink final : public ILogSink {
public:
    explicit StderrLogSink(LogLevel minimumLevel = LogLevel::Info) : minimum(minimumLevel) {}
    void Write(LogLevel level, std::string_view message) override;
    void SetMinimum(LogLevel level) { minimum = level; }

private:
    LogLevel minimum;
};

// Appends timestamped lines to a file, flushed per line so a crash loses nothing.
class FileLogSink final : public ILogSink {
public:
    explicit FileLogSink(const std::filesystem::path& path);
    void Write(LogLevel level, std::string_view message) override;
    bool IsOpen() const { return file.is_open(); }

private:
    std::ofstream file;
};

// Keeps every line; for tests that check what was logged.
class MemoryLogSink final : public ILogSink {
public:
    struct Line {
        LogLevel level;
        std::string message;
    };
    void Write(LogLevel level, std::string_view message) override { lines.push_back({level, std::string(message)}); }
    bool Contains(std::string_view text) const;
    std::size_t Count(std::string_view text) const;
    std::vector<Line> lines;
};

}  // namespace Tallgrass
