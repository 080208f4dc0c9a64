#pragma once

#include "presentation/panels/shop/ProductCardUI.h"

namespace Tallgrass::Engine {
class Image;
class Text;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Panels {

// A long-lasting income multiplier: its price, how many hours it runs and its picture.
class MultiplierCardUI final : public ProductCardUI {
public:
    static constexpr const char* SpritesFolder = "Images/UI/Shop/1x/Multiplier/";

    Engine::Text* txtProductPrice = nullptr;
    Engine::Text* txtProductAmount = nullptr;
    Engine::Image* imgMultiplier = nullptr;
    // Which factor it is ("Income x2"): every factor's picture looks alike.
    Engine::Text* txtProductName = nullptr;

    void SetProduct(Models::Shop::ShopProduct& product, PurchaseAction buttonAction) override;
};

}  // namespace Tallgrass::Presentation::Panels
