#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/DataError.h"

namespace Tallgrass {

// Where a byte of a text stands, counting lines and columns from 1.
struct TextPlace {
    int line = 1;
    int column = 1;
};
TextPlace PlaceInText(std::string_view text, std::size_t offset);

namespace Detail {
[[noreturn]] void ThrowJsonDataError(std::string_view text, const std::string& fileName,
                                     const nlohmann::json::exception& error);
}

// Reads shipped JSON (the catalog, a language file, the sprite manifest). Any fault of
// the text, bad syntax or a number too large to hold, is a DataError at its place.
template <typename JsonType = nlohmann::json>
JsonType ParseJsonData(std::string_view text, const std::string& fileName) {
    try {
        return JsonType::parse(text);
    } catch (const nlohmann::json::exception& error) {
        Detail::ThrowJsonDataError(text, fileName, error);
    }
}

}  // namespace Tallgrass
