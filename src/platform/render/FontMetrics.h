#pragma once

// FontMetrics: the game's fonts measured for layout, at one large reference size scaled
// down to font size 1, so a text's measure does not depend on the size it is drawn at.

#include <string>
#include <string_view>

#include "platform/render/TextLayout.h"

namespace Tallgrass::Engine {

class FontLibrary;

class FontMetrics final : public ITextMetrics {
public:
    static constexpr int ReferenceSize = 256;

    explicit FontMetrics(FontLibrary& library) : fonts(library) {}

    float Width(std::string_view text, bool bold) override;
    float LineSpacing(bool bold) override;
    Reach Letters(bool bold) override;

private:
    FontLibrary& fonts;
    std::string scratch;
    // Regular and bold, once measured.
    Reach letters[2];
    bool measured[2] = {false, false};
};

}  // namespace Tallgrass::Engine
