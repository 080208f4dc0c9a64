#pragma once

#include <string>
#include <vector>

namespace Tallgrass::Models::Shop {
class ShopProduct;
}

namespace Tallgrass::Presentation::Panels {

// The catalog leaves the products' display texts empty: each gets its title from the
// language files (the key is its id) and its price text from its gem price, so the
// confirmation can name it and a card that shows the price text shows the price.
void FillProductTexts(const std::vector<Models::Shop::ShopProduct*>& catalog);

// The gem price in decimal, or nothing for a product without a price.
std::string GemPrice(const Models::Shop::ShopProduct& product);

// One line per payout, in the player's language: "Income x2, 4h", "Time Jump 2h",
// "+5 gems".
std::string DescribePayouts(const Models::Shop::ShopProduct& product);

}  // namespace Tallgrass::Presentation::Panels
