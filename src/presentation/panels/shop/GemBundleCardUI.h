#pragma once

#include "presentation/panels/shop/ProductCardUI.h"

namespace Tallgrass::Engine {
class Image;
class Text;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Panels {

// A bundle of the "Gem" section, where the shop scrolls when gems run short: its title,
// price, picture and everything it gives, gems included.
class GemBundleCardUI final : public ProductCardUI {
public:
    static constexpr const char* SpritesFolder = "ProductImages/";

    Engine::Text* txtTitle = nullptr;
    Engine::Text* txtProductPrice = nullptr;
    Engine::Text* txtContents = nullptr;
    Engine::Image* imgBackground = nullptr;

    void SetProduct(Models::Shop::ShopProduct& product, PurchaseAction buttonAction) override;
};

}  // namespace Tallgrass::Presentation::Panels
