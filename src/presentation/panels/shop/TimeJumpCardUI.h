#pragma once

#include <limits>

#include "core/Event.h"
#include "presentation/panels/shop/ProductCardUI.h"

namespace Tallgrass::Engine {
class Image;
class Text;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Models::Shop {
class PayoutBase;
class TimeJumpPayout;
}  // namespace Tallgrass::Models::Shop

namespace Tallgrass::Presentation::Panels {

// A jump in time: its price, its picture and the hearts it would pay now, which follow
// the income while the shop is open (the product tells its card every frame then).
class TimeJumpCardUI final : public ProductCardUI {
public:
    static constexpr const char* SpritesFolder = "Images/UI/Shop/1x/Time Jump/";

    Engine::Text* txtProductPrice = nullptr;
    Engine::Text* txtProductAmount = nullptr;
    Engine::Image* imgTime = nullptr;
    // How long the jump is ("Time Jump 4h"): every jump's picture looks alike.
    Engine::Text* txtProductName = nullptr;

    void SetProduct(Models::Shop::ShopProduct& product, PurchaseAction buttonAction) override;

protected:
    void OnDestroy() override;

private:
    void OnUpdated(Models::Shop::ShopProduct& product);

    ScopedConnection updated;
    ScopedConnection numbersChanged;
    // The first payout as a time jump, found once rather than in every frame.
    const Models::Shop::PayoutBase* firstPayout = nullptr;
    const Models::Shop::TimeJumpPayout* timeJump = nullptr;
    // The amount on show, so an unchanged income writes no new text.
    double shownIncome = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace Tallgrass::Presentation::Panels
