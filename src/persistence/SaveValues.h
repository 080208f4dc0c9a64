#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "core/DateTime.h"
#include "persistence/JsonValues.h"

namespace Tallgrass::Services::Serializer {

using Json = Persistence::Json;

// A save document that cannot be read into objects: malformed JSON, a "$type" naming
// no class, a member of the wrong kind or out of range. The text names the member
// ("environments[1].generatorBases[0].level: ...") and says why.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The save document's forms of the saved member kinds: floats in their shortest text,
// integers and enumerations as numbers, date-times as local "yyyy-MM-ddTHH:mm:ss".
inline Json Encode(float value) { return Persistence::FloatToJson(value); }
inline Json Encode(double value) { return Persistence::DoubleToJson(value); }
inline Json Encode(bool value) { return value; }
inline Json Encode(const std::string& value) { return value; }
inline Json Encode(const LocalDateTime& value) { return value.ToIsoString(); }
template <std::integral T>
    requires(!std::same_as<T, bool>)
Json Encode(T value) {
    return value;
}
template <typename E>
    requires std::is_enum_v<E>
Json Encode(E value) {
    return static_cast<std::int32_t>(value);
}

// Fills `field` from `value` or throws SaveFormatError naming `path`.
void Decode(const Json& value, float& field, const std::string& path);
void Decode(const Json& value, double& field, const std::string& path);
void Decode(const Json& value, bool& field, const std::string& path);
void Decode(const Json& value, std::string& field, const std::string& path);
void Decode(const Json& value, LocalDateTime& field, const std::string& path);

[[noreturn]] void ThrowWrongKind(const Json& value, const std::string& expected, const std::string& path);

template <std::integral T>
    requires(!std::same_as<T, bool>)
void Decode(const Json& value, T& field, const std::string& path) {
    if (auto v = Persistence::IntegerFromJson<T>(value)) {
        field = *v;
        return;
    }
    ThrowWrongKind(value,
                   "an integer from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                       std::to_string(std::numeric_limits<T>::max()),
                   path);
}

// Enumerations are saved as int32; a value that names no enumerator of the game is
// refused only by the owner, which knows its range (see SaveMembers::Enum).
template <typename E>
    requires std::is_enum_v<E>
void Decode(const Json& value, E& field, const std::string& path) {
    std::int32_t raw = 0;
    Decode(value, raw, path);
    field = static_cast<E>(raw);
}

}  // namespace Tallgrass::Services::Serializer
