#include "platform/render/FontLibrary.h"

#include <array>
#include <cstdio>
#include <filesystem>

#include <SDL_ttf.h>

#include "core/Log.h"

namespace Tallgrass::Engine {
namespace {

std::string FileOr(const std::string& pattern, const char* fallback) {
    std::string file = FontLibrary::FindFontFile(pattern);
    std::error_code error;
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) file = fallback;
    return file;
}

}  // namespace

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) Log::Error(std::string("Cannot start the font renderer: ") + TTF_GetError());
    regularFile = FileOr("Quicksand:style=Regular", "/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf");
    boldFile = FileOr("Quicksand:style=Bold", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
    emojiFile = FileOr("Noto Color Emoji", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : open)
        if (font) TTF_CloseFont(font);
    TTF_Quit();
}

std::string FontLibrary::FindFontFile(const std::string& pattern) {
    // The pattern is one of our own constants; still, keep quotes out of the command.
    if (pattern.find('\'') != std::string::npos) return {};
    const std::string command = "fc-match -f '%{file}' '" + pattern + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string result;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) result += buffer.data();
    pclose(pipe);
    return result;
}

TTF_Font* FontLibrary::Open(const std::string& file, int size) {
    const std::string key = file + "@" + std::to_string(size);
    if (auto it = open.find(key); it != open.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    if (!font && !warned) {
        warned = true;
        Log::Error("Cannot open the font " + file + ": " + TTF_GetError());
    }
    open[key] = font;
    return font;
}

TTF_Font* FontLibrary::Text(int pixelSize, bool bold) {
    return Open(bold ? boldFile : regularFile, pixelSize < 4 ? 4 : pixelSize);
}

TTF_Font* FontLibrary::Emoji() { return Open(emojiFile, EmojiSize); }

}  // namespace Tallgrass::Engine
