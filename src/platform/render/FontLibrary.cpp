#include "platform/render/FontLibrary.h"

#include <filesystem>

#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include "core/Log.h"

namespace Tallgrass::Engine {
namespace {

#ifndef __EMSCRIPTEN__
// Whether fontconfig holds its configuration: given back when a font library goes.
bool fontconfigStarted = false;
#endif

std::string FileOr(const std::string& pattern, const char* fallback) {
    std::string file = FontLibrary::FindFontFile(pattern);
    std::error_code error;
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) file = fallback;
    return file;
}

}  // namespace

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) Log::Error(std::string("Cannot start the font renderer: ") + TTF_GetError());
}

// Fonts are looked up when first drawn: a run that draws no text never asks fontconfig.
const std::string& FontLibrary::File(Face face) {
    switch (face) {
        case Face::Regular:
            if (regularFile.empty())
                regularFile = FileOr("Quicksand:style=Regular", "/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf");
            return regularFile;
        case Face::Bold:
            if (boldFile.empty())
                boldFile = FileOr("Quicksand:style=Bold", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
            return boldFile;
        case Face::Emoji:
            break;
    }
    if (emojiFile.empty()) emojiFile = FileOr("Noto Color Emoji", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
    return emojiFile;
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : open)
        if (font) TTF_CloseFont(font);
    TTF_Quit();
#ifndef __EMSCRIPTEN__
    if (fontconfigStarted) {
        fontconfigStarted = false;
        FcFini();
    }
#endif
}

std::string FontLibrary::FindFontFile(const std::string& pattern) {
#ifdef __EMSCRIPTEN__
    // The page has no fontconfig: it preloads the fonts at their Debian paths.
    (void)pattern;
    return {};
#else
    // Through fontconfig's library: fc-match would cost a child process per font.
    if (!FcInit()) return {};
    fontconfigStarted = true;
    std::string result;
    if (FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()))) {
        FcConfigSubstitute(nullptr, query, FcMatchPattern);
        FcDefaultSubstitute(query);
        FcResult outcome = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, query, &outcome)) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                result = reinterpret_cast<const char*>(file);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(query);
    }
    return result;
#endif
}

TTF_Font* FontLibrary::Open(Face face, int size) {
    const auto key = std::make_pair(face, size);
    if (auto it = open.find(key); it != open.end()) return it->second;
    const std::string& file = File(face);
    TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    if (!font && !warned) {
        warned = true;
        Log::Error("Cannot open the font " + file + ": " + TTF_GetError());
    }
    // Light hinting keeps the letters' widths proportional to the size, so a line laid
    // out in canvas units is as wide, relatively, in every window.
    if (font && face != Face::Emoji) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    open[key] = font;
    return font;
}

TTF_Font* FontLibrary::Text(int pixelSize, bool bold) {
    return Open(bold ? Face::Bold : Face::Regular, pixelSize < 4 ? 4 : pixelSize);
}

TTF_Font* FontLibrary::Emoji() { return Open(Face::Emoji, EmojiSize); }

}  // namespace Tallgrass::Engine
