/*
 * Runs the built program through the shell with its standard streams tied to files in a temporary
 * directory, then reads those files back into a result. The directory lives only as long as the
 * call, so both outputs are read before it returns.
 */
#include "common/RunTallgrass.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "persistence/DurableFile.h"

namespace Tallgrass::Testing {
namespace {

// An unreadable file gives "", the same as an empty one.
std::string ReadFile(const std::filesystem::path& path) { return Persistence::ReadWholeFile(path).value_or(""); }

}  // namespace

std::vector<std::string> RunResult::Lines() const {
    std::vector<std::string> lines;
    std::istringstream stream(out);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

RunResult RunTallgrass(const std::string& args, const std::string& input, const std::string& environment) {
    TempDir io;
    {
        // The unnamed stream closes at the end of this statement, so the input is on disk before
        // the shell opens it.
        std::ofstream(io.Path() / "in") << input;
    }
    const std::string command = environment + (environment.empty() ? "" : " ") + "'" + TALLGRASS_BINARY + "' " + args + " < '" +
                                (io.Path() / "in").string() + "' > '" + (io.Path() / "out").string() + "' 2> '" +
                                (io.Path() / "err").string() + "'";
    const int raw = std::system(command.c_str());
    RunResult result;
    // Only a normal exit carries a status; any other end gives -1.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = ReadFile(io.Path() / "out");
    result.err = ReadFile(io.Path() / "err");
    return result;
}

TempDir::TempDir() {
    std::random_device device;
    path = std::filesystem::temp_directory_path() /
           ("tallgrass-test-" + std::to_string(device()) + "-" + std::to_string(device()));
    std::filesystem::create_directories(path);
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Tallgrass::Testing
