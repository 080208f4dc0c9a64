#pragma once

// FontLibrary: the fonts of the game, found through fontconfig: Quicksand (regular and
// bold) for text at any pixel size and Noto Color Emoji at its bitmap size 109 for art.
// Fonts open on first use and stay open. A missing font is logged once; drawing then
// skips the text instead of failing.

#include <map>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace Tallgrass::Engine {

class FontLibrary {
public:
    static constexpr int EmojiSize = 109;

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    TTF_Font* Text(int pixelSize, bool bold);
    TTF_Font* Emoji();

    // The font file fontconfig gives for a pattern ("Noto Color Emoji"), or "".
    static std::string FindFontFile(const std::string& pattern);

private:
    TTF_Font* Open(const std::string& file, int size);

    std::string regularFile, boldFile, emojiFile;
    std::map<std::string, TTF_Font*> open;
    bool warned = false;
};

}  // namespace Tallgrass::Engine
