/*
 * Shows a multiplier product on its card by cutting the first payout's data string into hours and
 * multiplier name, which give the amount text, the picture and the translated name.
 */
#include "presentation/panels/shop/MultiplierCardUI.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/panels/shop/ProductNames.h"
#include "presentation/panels/shop/ProductTexts.h"
#include "presentation/widgets/SpriteLookup.h"
#include "services/localization/L10n.h"
#include "shop/ShopProduct.h"

namespace Tallgrass::Presentation::Panels {

using Services::Localization::L10n;

void MultiplierCardUI::SetProduct(Models::Shop::ShopProduct& product, PurchaseAction buttonAction) {
    // The first payout's data is "H:MM-N": the duration, then the multiplier's name.
    const std::string data = product.Payouts().empty() ? std::string() : product.Payouts().front()->Data();
    const std::string multiplier = PartOf(data, '-', 1);
    // For "4:00-2x" the cut at '-' leaves "4:00" and the cut at ':' leaves "4", so minutes are not
    // shown.
    const std::string hours = PartOf(PartOf(data, '-', 0), ':', 0);
    if (txtProductPrice) txtProductPrice->text = GemPrice(product);
    if (txtProductAmount) txtProductAmount->text = hours + L10n::t()["hours"];
    if (imgMultiplier)
        imgMultiplier->sprite = Widgets::SpriteLookup::Find(SpritesFolder + ProductKind(product.Id()) + "-" + multiplier);
    if (txtProductName) txtProductName->text = L10n::t()["Multiplier-" + multiplier];
    // Last, because it moves the action away.
    Store(product, std::move(buttonAction));
}

}  // namespace Tallgrass::Presentation::Panels
