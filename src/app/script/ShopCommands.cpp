// The shop in a script: using a product as the shop panel's confirmation does.
#include <string>

#include "app/script/CommandTable.h"
#include "app/script/ScriptContext.h"
#include "app/script/ScriptModules.h"
#include "shop/ExpirableShopProduct.h"
#include "shop/ShopManager.h"

namespace Tallgrass::App {
namespace {

using namespace Models::Shop;

// Returns the game's own product, not a copy, so using it changes the running game. An unknown id
// throws, and callers need no null check.
ShopProduct& ProductWithId(ScriptContext& context, const std::string& id) {
    for (ShopProduct* product : context.Game().Shop().NonStoreProductCatalog())
        if (product->Id() == id) return *product;
    throw ScriptError("the catalog has no product " + Quoted(id));
}

void UseProduct(ScriptContext& context, const ScriptArgs& args) {
    // The command is registered as "model shop", so "use" arrives as the first argument and the
    // product's id as the second.
    ExpectArgs(args, 2, 2, "model shop use ID");
    if (args[0] != "use") throw ScriptError("model shop takes use, not " + Quoted(args[0]));
    ShopProduct& product = ProductWithId(context, args[1]);
    // The panel has removed the card of an offer that has expired.
    if (auto* expirable = dynamic_cast<ExpirableShopProduct*>(&product);
        expirable && expirable->ExpireState() == ExpireState::Expired)
        return context.Refuse(product.Id() + " has expired");
    // Asked after the expiry, so an expired offer is refused as expired whatever CanUse says.
    // Refuse throws; nothing below runs for a refused product.
    if (!product.CanUse()) return context.Refuse(product.Id() + " costs more gems than there are");
    product.Use(true);
}

// Writes the same five keys for each product, with null where one does not apply, so a reader can
// rely on their presence.
void WriteShopState(ScriptContext& context, nlohmann::ordered_json& state) {
    nlohmann::ordered_json products = nlohmann::ordered_json::array();
    for (ShopProduct* product : context.Game().Shop().NonStoreProductCatalog()) {
        nlohmann::ordered_json entry;
        entry["id"] = product->Id();
        // A product without a payment method has a null price, which differs from a price of 0.
        entry["price"] = product->PaymentMethod() ? nlohmann::ordered_json(product->PaymentMethod()->Amount()) : nullptr;
        entry["canUse"] = product->CanUse();
        if (auto* expirable = dynamic_cast<ExpirableShopProduct*>(product)) {
            entry["expireState"] = ExpireStateName(expirable->ExpireState());
            // The time is given only while the offer is in the NonExpired state; in other states
            // it is null.
            entry["remaining"] = expirable->ExpireState() == ExpireState::NonExpired
                                     ? nlohmann::ordered_json(expirable->CurrentTime())
                                     : nullptr;
        } else {
            entry["expireState"] = nullptr;
            entry["remaining"] = nullptr;
        }
        products.push_back(std::move(entry));
    }
    state["shop"] = std::move(products);
}

}  // namespace

// Registers the one command under its two-word name and the writer that adds "shop" to the state
// line.
void RegisterShopCommands(CommandTable& table) {
    table.Add("model shop", {"model shop use ID", "uses a product of the catalog, as the shop's confirmation does"},
              UseProduct);
    table.AddStateWriter(WriteShopState);
}

}  // namespace Tallgrass::App
