#include "core/FileRead.h"

#include <fstream>

namespace Tallgrass {

std::string TooLargeError() {
    return "is larger than 16 MB (" + std::to_string(MaxReadFileBytes) + " bytes), far more than any file of the game holds";
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return std::nullopt;
    }
    // Read in pieces up to one byte past the limit: the size the file system reports
    // says nothing for a pipe or a device.
    std::string bytes;
    char piece[64 * 1024];
    while (in && bytes.size() <= MaxReadFileBytes) {
        in.read(piece, sizeof piece);
        bytes.append(piece, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        error = "cannot be read";
        return std::nullopt;
    }
    if (bytes.size() > MaxReadFileBytes) {
        error = TooLargeError();
        return std::nullopt;
    }
    return bytes;
}

}  // namespace Tallgrass
