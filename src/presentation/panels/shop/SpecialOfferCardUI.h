#pragma once

#include "core/Event.h"
#include "presentation/panels/shop/ProductCardUI.h"

namespace Tallgrass::Engine {
class Image;
class Text;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Models::Shop {
class ExpirableShopProduct;
}

namespace Tallgrass::Presentation::Panels {

// A time-limited offer: its title, price text, background and the time left, counted
// down while the shop is open. When the offer ends the card takes itself out of the shop.
class SpecialOfferCardUI final : public ProductCardUI {
public:
    static constexpr const char* SpritesFolder = "ProductImages/";

    Engine::Text* txtTitle = nullptr;
    Engine::Text* txtProductPrice = nullptr;
    // Its parent is the countdown's row, shown only while the offer counts down.
    Engine::Text* txtExpireDateTimer = nullptr;
    Engine::Image* imgBackground = nullptr;
    // What the offer gives, one line a payout.
    Engine::Text* txtContents = nullptr;

    // Only for an ExpirableShopProduct; any other product leaves the card as it is.
    void SetProduct(Models::Shop::ShopProduct& product, PurchaseAction buttonAction) override;
    // An offer that ended while the shop was closed goes now.
    void OnShopOpened() override;

protected:
    void OnDestroy() override;

private:
    void OnUpdated();
    void ShowTimeLeft();
    void Remove();

    Models::Shop::ExpirableShopProduct* offer = nullptr;
    ScopedConnection updated;
    // The whole seconds on show, so a frame within the same second writes no text.
    int shownSeconds = -1;
};

}  // namespace Tallgrass::Presentation::Panels
