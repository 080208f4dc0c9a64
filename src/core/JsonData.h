#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/DataError.h"

namespace Tallgrass {

// Where a byte of a text stands, counting lines and columns from 1.
struct TextPlace {
    int line = 1;
    int column = 1;
};
TextPlace PlaceInText(std::string_view text, std::size_t offset);

// The places of many offsets of one text, each found without counting the text again.
class TextPlaces {
public:
    explicit TextPlaces(std::string_view text);
    TextPlace At(std::size_t offset) const;

private:
    std::size_t size = 0;
    std::vector<std::size_t> lineStarts;
};

// Where each element of a top-level JSON array starts, in order; nothing for another text.
std::vector<std::size_t> ElementOffsets(std::string_view text);
// Where each member of a top-level JSON object starts (the quote of its key), by key;
// a key written twice is at its first place. Nothing for another text.
std::unordered_map<std::string, std::size_t> MemberOffsets(std::string_view text);

// The places of the members of a top-level object, for errors about them: the text is
// walked once, when the first place is asked for. A key it lacks is at 1:1.
class MemberPlaces {
public:
    explicit MemberPlaces(std::string_view objectText) : text(objectText) {}
    TextPlace Of(const std::string& key);

private:
    std::string_view text;
    std::optional<std::unordered_map<std::string, std::size_t>> offsets;
    std::optional<TextPlaces> places;
};

namespace Detail {
[[noreturn]] void ThrowJsonDataError(std::string_view text, const std::string& fileName,
                                     const nlohmann::json::exception& error);
}

// A JSON text read with its members in the order written, in time linear in the text
// (ordered_json's own parse looks every key up in the members before it, which makes
// an object of many members quadratic). Faults throw what ordered_json::parse throws;
// a key written twice keeps its first place and its last value, as there.
nlohmann::ordered_json ParseOrderedJson(std::string_view text);

// Reads shipped JSON (the catalog, a language file, the sprite manifest). Any fault of
// the text, bad syntax or a number too large to hold, is a DataError at its place.
template <typename JsonType = nlohmann::json>
JsonType ParseJsonData(std::string_view text, const std::string& fileName) {
    try {
        if constexpr (std::is_same_v<JsonType, nlohmann::ordered_json>) return ParseOrderedJson(text);
        else return JsonType::parse(text);
    } catch (const nlohmann::json::exception& error) {
        Detail::ThrowJsonDataError(text, fileName, error);
    }
}

}  // namespace Tallgrass
