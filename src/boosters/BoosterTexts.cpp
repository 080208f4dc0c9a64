/*
 * Builds the pieces of text that boosters put into their names, descriptions and info lines.
 */
#include "boosters/BoosterTexts.h"

#include <charconv>

#include "core/Extensions.h"
#include "services/localization/L10n.h"

namespace Tallgrass::Models::Boosters::Texts {

std::string Localized(const std::string& key) { return Services::Localization::L10n::t()[key]; }

std::string Format(std::string_view format, std::initializer_list<std::string> args) {
    return Helpers::Extensions::FormatText(format, args);
}

std::string General(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(buffer, result.ptr);
}

std::string DurationPart(float seconds) {
    // The cast drops fractions: 90.9 counts as 90.
    const std::string timer = Helpers::Extensions::FormatTimer(static_cast<int>(seconds), "m:s");
    const auto colon = timer.find(':');
    const std::string minutes = timer.substr(0, colon);
    const std::string secs = colon == std::string::npos ? "0" : timer.substr(colon + 1);
    std::string part;
    // Each part brings its own leading space, so callers append it straight after a word; a zero
    // duration gives an empty string.
    if (minutes != "0") part += Format(" {0} mins", {minutes});
    if (secs != "0") part += Format(" {0} secs", {secs});
    return part;
}

}  // namespace Tallgrass::Models::Boosters::Texts
