#include "core/JsonData.h"

#include <algorithm>

namespace Tallgrass {

TextPlace PlaceInText(std::string_view text, std::size_t offset) {
    TextPlace place;
    offset = std::min(offset, text.size());
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++place.line;
            place.column = 1;
        } else {
            ++place.column;
        }
    }
    return place;
}

void Detail::ThrowJsonDataError(std::string_view text, const std::string& fileName,
                                const nlohmann::json::exception& error) {
    std::size_t at = 0;
    if (const auto* syntax = dynamic_cast<const nlohmann::json::parse_error*>(&error)) {
        // The library counts the byte after the fault; the place is the byte itself.
        at = syntax->byte > 0 ? syntax->byte - 1 : 0;
    } else {
        // A number out of range carries no position, only its text: "... parsing '1e999'".
        const std::string message = error.what();
        const auto open = message.rfind(" '");
        const auto close = message.rfind('\'');
        if (open != std::string::npos && close != std::string::npos && close > open + 2) {
            const auto found = text.find(message.substr(open + 2, close - open - 2));
            if (found != std::string_view::npos) at = found;
        }
    }
    const TextPlace place = PlaceInText(text, at);
    const std::string value(text.substr(std::min(at, text.size()), at < text.size() ? 1 : 0));
    throw DataError(fileName, place.line, place.column, value, std::string("is not valid JSON: ") + error.what());
}

}  // namespace Tallgrass
