#include "platform/render/FontMetrics.h"

#include <SDL_ttf.h>

#include "platform/render/FontLibrary.h"

namespace Tallgrass::Engine {

float FontMetrics::Width(std::string_view text, bool bold) {
    TTF_Font* font = fonts.Text(ReferenceSize, bold);
    if (!font || text.empty()) return 0;
    scratch.assign(text);
    int width = 0, height = 0;
    if (TTF_SizeUTF8(font, scratch.c_str(), &width, &height) != 0) return 0;
    return static_cast<float>(width) / ReferenceSize;
}

float FontMetrics::LineSpacing(bool bold) {
    TTF_Font* font = fonts.Text(ReferenceSize, bold);
    // Without the font nothing is drawn; a plausible spacing keeps the layout sane.
    if (!font) return 1.25f;
    return static_cast<float>(TTF_FontLineSkip(font)) / ReferenceSize;
}

}  // namespace Tallgrass::Engine
