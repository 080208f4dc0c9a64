/*
 * Holds the chosen notation, announces real changes, and converts between notations and their
 * names, so that a written name reads back as the same value.
 */
#include "core/NumberDisplay.h"

namespace Tallgrass::Helpers {

void NumberDisplay::SetNotation(NumberNotation value) {
    // Setting the current value again raises nothing.
    if (value == notation) return;
    notation = value;
    Changed.Raise();
}

const char* NotationName(NumberNotation notation) {
    return notation == NumberNotation::Scientific ? "scientific" : "suffixes";
}

std::optional<NumberNotation> NotationNamed(std::string_view name) {
    if (name == "suffixes") return NumberNotation::Suffixes;
    if (name == "scientific") return NumberNotation::Scientific;
    return std::nullopt;
}

}  // namespace Tallgrass::Helpers
