#pragma once

// FontLibrary: the fonts of the game, found through fontconfig's library when first used: Quicksand (regular and
// bold) for text at any pixel size and Noto Color Emoji at its bitmap size 109 for art.
// Fonts open on first use and stay open. A missing font is logged once; drawing then
// skips the text instead of failing.

#include <map>
#include <string>
#include <utility>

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
    enum class Face { Regular, Bold, Emoji };
    const std::string& File(Face face);
    TTF_Font* Open(Face face, int size);

    std::string regularFile, boldFile, emojiFile;
    std::map<std::pair<Face, int>, TTF_Font*> open;
    bool warned = false;
};

}  // namespace Tallgrass::Engine
