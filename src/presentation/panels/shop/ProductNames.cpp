/*
 * Cuts product ids and payout data into parts at a separator.
 */
#include "presentation/panels/shop/ProductNames.h"

namespace Tallgrass::Presentation::Panels {

std::string ProductKind(std::string_view productId) { return PartOf(productId, '-', 0); }

std::string PartOf(std::string_view text, char separator, std::size_t index) {
    for (std::size_t i = 0; i < index; ++i) {
        const auto at = text.find(separator);
        if (at == std::string_view::npos) return {};
        text.remove_prefix(at + 1);
    }
    // Without another separator find returns npos, and substr then takes all that is left.
    return std::string(text.substr(0, text.find(separator)));
}

}  // namespace Tallgrass::Presentation::Panels
