#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Tallgrass::Presentation::Panels {

// The card kind of a product: its id up to the first '-' ("Multiplier-2x-4h" is a
// "Multiplier"), the whole id when it has none.
std::string ProductKind(std::string_view productId);
// The `index`-th part of `text` split at `separator`; empty past the last part.
std::string PartOf(std::string_view text, char separator, std::size_t index);

}  // namespace Tallgrass::Presentation::Panels
