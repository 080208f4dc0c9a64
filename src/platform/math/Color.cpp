/*
 * Parses a hex colour two digits at a time and returns nothing on a wrong length, a missing '#' or
 * a bad digit.
 */
#include "platform/math/Color.h"

#include <charconv>

namespace Tallgrass::Engine {

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
        const char* first = hex.data() + 1 + i * 2;
        unsigned value = 0;
        auto result = std::from_chars(first, first + 2, value, 16);
        // from_chars stops quietly at the first bad character, so "1G" would parse as 1; the
        // pointer check rejects it.
        if (result.ec != std::errc{} || result.ptr != first + 2) return std::nullopt;
        channels[i] = static_cast<std::uint8_t>(value);
    }
    return Rgb(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace Tallgrass::Engine
