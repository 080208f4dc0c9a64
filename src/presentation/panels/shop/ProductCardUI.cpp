/*
 * Remembers a card's product id and action, and joins them when the button is pressed.
 */
#include "presentation/panels/shop/ProductCardUI.h"

#include "shop/ShopProduct.h"

namespace Tallgrass::Presentation::Panels {

void ProductCardUI::PurchaseButtonClick() {
    // A press before Store does nothing; calling an empty std::function would throw.
    if (!productId.empty() && purchaseAction) purchaseAction(productId);
}

void ProductCardUI::Store(const Models::Shop::ShopProduct& product, PurchaseAction buttonAction) {
    purchaseAction = std::move(buttonAction);
    productId = product.Id();
}

}  // namespace Tallgrass::Presentation::Panels
