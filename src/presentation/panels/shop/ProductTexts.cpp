/*
 * Builds the shop's display texts from the catalog's raw values: titles looked up by product id,
 * prices from the payment amount, and one line for each payout whose type is known here.
 */
#include "presentation/panels/shop/ProductTexts.h"

#include "presentation/panels/shop/ProductNames.h"
#include "services/localization/L10n.h"
#include "shop/IPayment.h"
#include "shop/ShopProduct.h"

namespace Tallgrass::Presentation::Panels {

using Services::Localization::L10n;

namespace {

std::string Hours(const std::string& duration) { return PartOf(duration, ':', 0) + L10n::t()["hours"]; }

std::string DescribePayout(const Models::Shop::PayoutBase& payout) {
    const std::string& type = payout.Type();
    const std::string& data = payout.Data();
    // For "4:00-2x" this looks up "Multiplier-2x" and appends ", " and the hours, 4.
    if (type == "Multiplier" || type == "OneTimeMultiplier")
        return L10n::t()["Multiplier-" + PartOf(data, '-', 1)] + ", " + Hours(PartOf(data, '-', 0));
    // A time jump's data is the duration alone, with no '-' part to cut off first.
    if (type == "TimeJump") return L10n::t()["InstantTimeJump"] + " " + Hours(data);
    if (type == "Gem" || type == "OneTimeGem") return "+" + data + " " + L10n::t()["gems"];
    return {};
}

}  // namespace

void FillProductTexts(const std::vector<Models::Shop::ShopProduct*>& catalog) {
    for (Models::Shop::ShopProduct* product : catalog) {
        product->Title = L10n::t()[product->Id()];
        product->SetPriceString(GemPrice(*product));
    }
}

std::string GemPrice(const Models::Shop::ShopProduct& product) {
    return product.PaymentMethod() ? std::to_string(product.PaymentMethod()->Amount()) : std::string();
}

std::string DescribePayouts(const Models::Shop::ShopProduct& product) {
    std::string lines;
    for (const auto& payout : product.Payouts()) {
        const std::string line = DescribePayout(*payout);
        // An unknown payout type gives an empty line, which is left out so that no blank row shows
        // up.
        if (line.empty()) continue;
        if (!lines.empty()) lines += '\n';
        lines += line;
    }
    return lines;
}

}  // namespace Tallgrass::Presentation::Panels
