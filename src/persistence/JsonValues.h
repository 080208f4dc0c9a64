#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Tallgrass::Persistence {

using Json = nlohmann::ordered_json;

// The save file's number forms. A float32 is written in the shortest text that reads
// back to the same float32 (2.8f as 2.8, not 2.799999952316284); a whole number keeps
// a decimal point (30.0); not-a-number and the infinities are the texts "NaN",
// "Infinity" and "-Infinity", which plain JSON cannot hold.
Json FloatToJson(float value);
Json DoubleToJson(double value);

// The reverse: a JSON number or one of the three texts. Nothing for any other JSON
// value, and for a float32 for a finite number beyond float32's range.
std::optional<float> FloatFromJson(const Json& value);
std::optional<double> DoubleFromJson(const Json& value);

// A JSON integer that fits `T`; nothing for fractions, texts, booleans or values out
// of range (the JSON library would cut them silently).
template <std::integral T>
std::optional<T> IntegerFromJson(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(v);
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                v > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                return std::nullopt;
        } else {
            if (v < 0 || static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return std::nullopt;
        }
        return static_cast<T>(v);
    }
    return std::nullopt;
}

// "a number", "a text", ...: the JSON type of a value, for error messages.
std::string JsonKind(const Json& value);

}  // namespace Tallgrass::Persistence
