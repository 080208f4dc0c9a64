#pragma once

// Writes a picture of RGBA32 rows to a file: PNG (libpng, no filtering and zlib level 1:
// the same pixels as a tightly packed PNG for a fraction of the work, a screenshot being
// read far less often than it is taken), or BMP when the name ends in ".bmp".

#include <filesystem>
#include <string>

namespace Tallgrass::Engine {

// False with `error` set when the file cannot be written.
bool WriteScreenshotFile(const std::filesystem::path& file, const unsigned char* rgba, int width, int height, int pitch,
                         std::string& error);

}  // namespace Tallgrass::Engine
