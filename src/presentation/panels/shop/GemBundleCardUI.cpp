/*
 * Fills a gem bundle's card from its product, with title, price, contents and a background sprite
 * chosen by a part of the product's id, skipping any widget that is not set.
 */
#include "presentation/panels/shop/GemBundleCardUI.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/panels/shop/ProductNames.h"
#include "presentation/panels/shop/ProductTexts.h"
#include "presentation/widgets/SpriteLookup.h"
#include "shop/ShopProduct.h"

namespace Tallgrass::Presentation::Panels {

void GemBundleCardUI::SetProduct(Models::Shop::ShopProduct& product, PurchaseAction buttonAction) {
    if (txtTitle) txtTitle->text = product.Title;
    if (txtProductPrice) txtProductPrice->text = GemPrice(product);
    if (txtContents) txtContents->text = DescribePayouts(product);
    if (imgBackground) imgBackground->sprite = Widgets::SpriteLookup::Find(SpritesFolder + PartOf(product.Id(), '-', 1));
    // The action is moved on here, so nothing after this may use it.
    Store(product, std::move(buttonAction));
}

}  // namespace Tallgrass::Presentation::Panels
