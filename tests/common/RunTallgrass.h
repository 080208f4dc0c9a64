#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Tallgrass::Testing {

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
    // The stdout lines, one per printing command.
    std::vector<std::string> Lines() const;
};

// Runs the built `tallgrass` program with `args` (shell words, already quoted where
// needed) and `input` on standard input; `environment` (shell assignments such as
// "SDL_AUDIODRIVER=disk") is set for the program alone.
RunResult RunTallgrass(const std::string& args, const std::string& input = "", const std::string& environment = "");

// A fresh, empty directory under the system's temporary folder, removed when the
// object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path; }
    std::string Str() const { return path.string(); }

private:
    std::filesystem::path path;
};

}  // namespace Tallgrass::Testing
