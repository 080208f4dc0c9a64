#pragma once

#include <optional>
#include <string_view>

#include "core/Event.h"
#include "core/IService.h"

namespace Tallgrass::Helpers {

enum class NumberNotation { Suffixes, Scientific };

// How amounts are written for the player: the game's letter suffixes (12.3K, 4.5M,
// 1.0aa) or scientific notation (1.23e4). The player's choice is registered as this
// service and FormatCurrency consults it; with none registered (a tool, a test)
// amounts take the suffixes. Changed is raised after the notation changed, so that
// whatever shows an amount writes it again.
class NumberDisplay final : public IService {
public:
    NumberNotation Notation() const { return notation; }
    void SetNotation(NumberNotation value);

    static inline StaticEvent<> Changed;

private:
    NumberNotation notation = NumberNotation::Suffixes;
};

// "suffixes" and "scientific": the names a preference and a script use.
const char* NotationName(NumberNotation notation);
std::optional<NumberNotation> NotationNamed(std::string_view name);

}  // namespace Tallgrass::Helpers
