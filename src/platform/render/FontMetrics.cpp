/*
 * Measures text at the 256-pixel reference size and divides by that size, so a caller multiplies
 * the result by its own font size. Width measures afresh on each call, while Letters keeps one
 * result per weight. When the font cannot be opened, fixed values stand in.
 */
#include "platform/render/FontMetrics.h"

#include <algorithm>

#include <SDL_ttf.h>

#include "platform/render/FontLibrary.h"

namespace Tallgrass::Engine {

float FontMetrics::Width(std::string_view text, bool bold) {
    TTF_Font* font = fonts.Text(ReferenceSize, bold);
    if (!font || text.empty()) return 0;
    // SDL_ttf needs a terminated string, which a view does not promise.
    scratch.assign(text);
    int width = 0, height = 0;
    if (TTF_SizeUTF8(font, scratch.c_str(), &width, &height) != 0) return 0;
    return static_cast<float>(width) / ReferenceSize;
}

FontMetrics::Reach FontMetrics::Letters(bool bold) {
    const int face = bold ? 1 : 0;
    if (measured[face]) return letters[face];
    TTF_Font* font = fonts.Text(ReferenceSize, bold);
    // Without the font nothing is drawn; a plausible reach keeps the layout sane.
    if (!font) return {0.2f, 1.2f};
    const float ascent = static_cast<float>(TTF_FontAscent(font));
    int highest = 0, lowest = 0;
    for (const char letter : {'H', 'd', 'l', 'g', 'p', 'y'}) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(font, static_cast<Uint32>(letter), &minX, &maxX, &minY, &maxY, &advance) != 0) continue;
        highest = std::max(highest, maxY);
        lowest = std::min(lowest, minY);
    }
    // Distances down from the line's top: with ascent 256, highest 192 and lowest -64, the letters
    // reach from 0.25 to 1.25.
    letters[face] = {(ascent - static_cast<float>(highest)) / ReferenceSize, (ascent - static_cast<float>(lowest)) / ReferenceSize};
    measured[face] = true;
    return letters[face];
}

float FontMetrics::LineSpacing(bool bold) {
    TTF_Font* font = fonts.Text(ReferenceSize, bold);
    // Without the font nothing is drawn; a plausible spacing keeps the layout sane.
    if (!font) return 1.25f;
    return static_cast<float>(TTF_FontLineSkip(font)) / ReferenceSize;
}

}  // namespace Tallgrass::Engine
