#pragma once

// The program's icon, drawn by the game from its own art: the Dog's round portrait on a
// meadow-green tile with a heart, the corners of the tile left transparent. The
// desktop entry's PNGs (64, 128 and 256 pixels) are made with it once and kept in
// packaging/icons (`tallgrass --render-icon SIZE FILE`).

#include <filesystem>
#include <string>

namespace Tallgrass::Engine {
class SpriteLibrary;
}

namespace Tallgrass::Presentation::Icon {

// Writes the icon, `size` pixels square, as a PNG; false with `error` set when it
// cannot be drawn or written.
bool RenderAppIcon(const Engine::SpriteLibrary& sprites, int size, const std::filesystem::path& file, std::string& error);

}  // namespace Tallgrass::Presentation::Icon
