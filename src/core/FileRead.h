#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace Tallgrass {

// The most any file the game reads may hold. The files it reads are far smaller: the
// save of a long game and the largest table are kilobytes. A larger file is a wrong
// one, refused before it takes the memory and the minutes that reading it would.
inline constexpr std::size_t MaxReadFileBytes = 16 * 1024 * 1024;

// The whole file as bytes, or nothing with `error` saying why ("cannot be opened",
// "cannot be read", "is larger than 16 MB ..."), to follow the file's name.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::string& error);

// The same error for a text that is not a file (a script on standard input).
std::string TooLargeError();

}  // namespace Tallgrass
