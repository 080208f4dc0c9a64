#include "persistence/JsonValues.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Tallgrass::Persistence {
namespace {

Json NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

std::optional<double> NonFiniteFromText(const std::string& text) {
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

}  // namespace

Json FloatToJson(float value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    // The shortest decimal of the float32, stored as the double nearest to it: the
    // JSON writer then prints that same short decimal.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text - 1, value);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}

Json DoubleToJson(double value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    return value;
}

std::optional<double> DoubleFromJson(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return NonFiniteFromText(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<float> FloatFromJson(const Json& value) {
    const auto wide = DoubleFromJson(value);
    if (!wide) return std::nullopt;
    // From halfway between the largest float32 and 2^128 on, a number would round to
    // infinity: that is a value the game never wrote.
    static const double limit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    if (std::isfinite(*wide) && std::fabs(*wide) >= limit) return std::nullopt;
    return static_cast<float>(*wide);
}

std::string JsonKind(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "an array";
        case Json::value_t::string: return "a text";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a fractional number";
        default: return "an unreadable value";
    }
}

}  // namespace Tallgrass::Persistence
