/*
 * Fills the card of a time-limited offer and keeps its countdown going. SetProduct binds the offer
 * and listens to its updates; an update or an opening of the shop then rewrites the time left or
 * takes the card away. Both do nothing while the offer pointer is null, which it is before a
 * fitting product arrives and again after removal.
 */
#include "presentation/panels/shop/SpecialOfferCardUI.h"

#include "core/Extensions.h"
#include "core/Servarium.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/panels/shop/ProductNames.h"
#include "presentation/panels/shop/ProductTexts.h"
#include "presentation/panels/shop/ShopUIController.h"
#include "presentation/widgets/SpriteLookup.h"
#include "shop/ExpirableShopProduct.h"

namespace Tallgrass::Presentation::Panels {

using Models::Shop::ExpireState;

void SpecialOfferCardUI::SetProduct(Models::Shop::ShopProduct& product, PurchaseAction buttonAction) {
    offer = dynamic_cast<Models::Shop::ExpirableShopProduct*>(&product);
    if (!offer) return;
    if (txtProductPrice) txtProductPrice->text = product.PriceString();
    if (txtTitle) txtTitle->text = product.Title;
    if (imgBackground) imgBackground->sprite = Widgets::SpriteLookup::Find(SpritesFolder + PartOf(product.Id(), '-', 1));
    if (txtContents) txtContents->text = DescribePayouts(product);
    if (offer->ExpireState() == ExpireState::NonExpired && txtExpireDateTimer && txtExpireDateTimer->Object().Parent())
        txtExpireDateTimer->Object().Parent()->SetActive(true);
    // An event that already has a listener gets no second one, so setting the same product again
    // does not double the updates.
    if (!product.Updated.HasSubscribers()) updated = product.Updated.Subscribe([this](Models::Shop::ShopProduct&) { OnUpdated(); });
    Store(product, std::move(buttonAction));
}

void SpecialOfferCardUI::OnUpdated() {
    if (!offer) return;
    if (offer->ExpireState() == ExpireState::Expired) return Remove();
    ShowTimeLeft();
}

void SpecialOfferCardUI::OnShopOpened() {
    if (!offer) return;
    // Switching the countdown on looks at the clock: an end that passed while the shop
    // was closed shows here, and the product says no more.
    if (offer->ExpireState() == ExpireState::Expired) return Remove();
    if (offer->ExpireState() == ExpireState::NonExpired) ShowTimeLeft();
}

// Needs a bound offer; both callers check for one first.
void SpecialOfferCardUI::ShowTimeLeft() {
    if (!txtExpireDateTimer) return;
    // Fractions are cut off and a negative time counts as zero: 59.9 shows as 59 seconds, -0.5 as
    // 0.
    const int seconds = offer->CurrentTime() > 0 ? static_cast<int>(offer->CurrentTime()) : 0;
    if (seconds == shownSeconds) return;
    shownSeconds = seconds;
    txtExpireDateTimer->text = Helpers::Extensions::FormatTimer(seconds, "hh:mm:ss");
}

void SpecialOfferCardUI::Remove() {
    // Listening ends and the offer is dropped before the shop is told, so a later call finds no
    // offer and cannot remove the card twice.
    updated.Disconnect();
    offer = nullptr;
    if (auto* shop = Servarium::RequestIfRegistered<ShopUIController>()) shop->RemoveProductUI(productId);
}

void SpecialOfferCardUI::OnDestroy() { updated.Disconnect(); }

}  // namespace Tallgrass::Presentation::Panels
