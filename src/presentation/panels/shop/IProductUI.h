#pragma once

#include <functional>
#include <string>

namespace Tallgrass::Models::Shop {
class ShopProduct;
}

namespace Tallgrass::Presentation::Panels {

// A shop card: shows one product and calls `buttonAction` with the product's id when
// its buy button is pressed.
class IProductUI {
public:
    using PurchaseAction = std::function<void(const std::string& productId)>;

    virtual ~IProductUI() = default;
    virtual void SetProduct(Models::Shop::ShopProduct& product, PurchaseAction buttonAction) = 0;
};

}  // namespace Tallgrass::Presentation::Panels
