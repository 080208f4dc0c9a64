/*
 * Shortens texts for messages by counting UTF-8 lead bytes.
 */
#include "core/Quote.h"

namespace Tallgrass {

std::string Shortened(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (continuation) continue;
        // Reached at the start of the 81st character, so a text of exactly 80 comes back whole.
        if (characters == MaxQuotedCharacters) return std::string(text.substr(0, i)) + "\u2026";
        ++characters;
    }
    return std::string(text);
}

std::string Quoted(std::string_view text) { return "\"" + Shortened(text) + "\""; }

}  // namespace Tallgrass
