/*
 * Shows a time jump's price, length and picture, and keeps the amount it pays current. SetProduct
 * writes the fixed parts and subscribes; the amount is written only in OnUpdated, after a product
 * update or a change of the number display. Both routes share the last shown income, which decides
 * whether the text is written.
 */
#include "presentation/panels/shop/TimeJumpCardUI.h"

#include "core/Extensions.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/panels/shop/ProductNames.h"
#include "presentation/panels/shop/ProductTexts.h"
#include "presentation/widgets/SpriteLookup.h"
#include "services/localization/L10n.h"
#include "shop/ShopProduct.h"
#include "shop/TimeJumpPayout.h"

namespace Tallgrass::Presentation::Panels {

using Services::Localization::L10n;

void TimeJumpCardUI::SetProduct(Models::Shop::ShopProduct& product, PurchaseAction buttonAction) {
    // A product without payouts leaves the hours empty instead of reading a first element that is
    // not there.
    const std::string data = product.Payouts().empty() ? std::string() : product.Payouts().front()->Data();
    const std::string hours = PartOf(data, ':', 0);
    if (txtProductPrice) txtProductPrice->text = GemPrice(product);
    if (imgTime) imgTime->sprite = Widgets::SpriteLookup::Find(SpritesFolder + ProductKind(product.Id()) + "-" + hours);
    if (txtProductName) txtProductName->text = L10n::t()["InstantTimeJump"] + " " + hours + L10n::t()["hours"];
    if (!product.Updated.HasSubscribers())
        updated = product.Updated.Subscribe([this](Models::Shop::ShopProduct& changed) { OnUpdated(changed); });
    // The handler keeps a reference to the product, so the product must outlive this subscription.
    numbersChanged = Helpers::NumberDisplay::Changed.Subscribe([this, &product] {
        // NaN equals nothing, not even itself, so an unchanged income still gets past the
        // comparison and is formatted anew.
        shownIncome = std::numeric_limits<double>::quiet_NaN();
        OnUpdated(product);
    });
    Store(product, std::move(buttonAction));
}

void TimeJumpCardUI::OnUpdated(Models::Shop::ShopProduct& product) {
    const Models::Shop::PayoutBase* first = product.Payouts().empty() ? nullptr : product.Payouts().front().get();
    // The cast runs again only when the first payout is another object; one of a different type
    // leaves the amount untouched.
    if (first != firstPayout) {
        firstPayout = first;
        timeJump = dynamic_cast<const Models::Shop::TimeJumpPayout*>(first);
    }
    if (!timeJump || !txtProductAmount) return;
    const double income = timeJump->GetIncome();
    if (income == shownIncome) return;
    shownIncome = income;
    txtProductAmount->text = Helpers::Extensions::FormatCurrency(income);
}

void TimeJumpCardUI::OnDestroy() {
    updated.Disconnect();
    numbersChanged.Disconnect();
}

}  // namespace Tallgrass::Presentation::Panels
