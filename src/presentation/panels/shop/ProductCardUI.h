#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "presentation/panels/shop/IProductUI.h"

namespace Tallgrass::Presentation::Panels {

// What every card kind keeps alike: the product it shows and what its buy button does.
class ProductCardUI : public Engine::Component, public IProductUI {
public:
    // Bound to the card's buy button.
    void PurchaseButtonClick();
    // The shop has just opened: a card whose product changed while it was closed
    // catches up.
    virtual void OnShopOpened() {}

    const std::string& ProductId() const { return productId; }

protected:
    // Every card does this last in SetProduct.
    void Store(const Models::Shop::ShopProduct& product, PurchaseAction buttonAction);

    std::string productId;
    PurchaseAction purchaseAction;
};

}  // namespace Tallgrass::Presentation::Panels
