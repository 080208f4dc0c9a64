/*
 * Reads JSON values of a save document into typed fields, one overload per kind. Each checks the
 * value before assigning, so a refused one leaves the field untouched and ends in ThrowWrongKind,
 * which never returns.
 */
#include "persistence/SaveValues.h"

namespace Tallgrass::Services::Serializer {

void ThrowWrongKind(const Json& value, const std::string& expected, const std::string& path) {
    std::string found = Persistence::JsonKind(value);
    // Only scalars are quoted, as in "(true)"; an object or array could put much of the document
    // into the message.
    if (value.is_primitive() && !value.is_null()) found += " (" + value.dump() + ")";
    throw SaveFormatError(path + ": expected " + expected + ", found " + found);
}

void Decode(const Json& value, float& field, const std::string& path) {
    // Tests whether a number came back, not its value, so 0 is stored too.
    if (auto v = Persistence::FloatFromJson(value)) {
        field = *v;
        return;
    }
    ThrowWrongKind(value, "a float32 number", path);
}

void Decode(const Json& value, double& field, const std::string& path) {
    if (auto v = Persistence::DoubleFromJson(value)) {
        field = *v;
        return;
    }
    ThrowWrongKind(value, "a number", path);
}

void Decode(const Json& value, bool& field, const std::string& path) {
    // No conversion: 0 and 1 are refused.
    if (!value.is_boolean()) ThrowWrongKind(value, "true or false", path);
    field = value.get<bool>();
}

void Decode(const Json& value, std::string& field, const std::string& path) {
    if (!value.is_string()) ThrowWrongKind(value, "a text", path);
    field = value.get<std::string>();
}

void Decode(const Json& value, LocalDateTime& field, const std::string& path) {
    // Non-strings skip the parse, and unparsable strings fall through to the same error.
    if (value.is_string()) {
        if (auto time = LocalDateTime::ParseIso(value.get_ref<const std::string&>())) {
            field = *time;
            return;
        }
    }
    ThrowWrongKind(value, "a date-time \"yyyy-MM-ddTHH:mm:ss\"", path);
}

}  // namespace Tallgrass::Services::Serializer
