/*
 * Carries out a product's timed updates and its purchase. Unless its frequency is None, the
 * constructor enters the product in the shop's and the game's update lists, but Updated is raised
 * only after SetShouldUpdate(true).
 */
#include "shop/ShopProduct.h"

#include <algorithm>

#include "game/GameBase.h"
#include "core/Log.h"
#include "core/Servarium.h"
#include "shop/ShopManager.h"

namespace Tallgrass::Models::Shop {
namespace {
constexpr const char* NotToBeUpdated = "this should not be updated?? something is wrong?";
}

ShopProduct::ShopProduct(std::string productId, std::shared_ptr<IPayment> payment, ProductUpdateFrequency frequency)
    : paymentMethod(std::move(payment)), id(std::move(productId)), updateFrequency(frequency) {
    if (updateFrequency == ProductUpdateFrequency::None) return;
    Servarium::Request<ShopManager>()->AddUpdatableProduct(this);
    // The game receives a plain pointer, which ShopManager's destructor withdraws before the
    // product is freed.
    Servarium::Request<GameBase>()->AddUpdatable(this);
}

ShopProduct::~ShopProduct() = default;

void ShopProduct::Update(float /*deltaTime*/) {
    if (!ShouldUpdate()) {
        Log::Warning(NotToBeUpdated);
        return;
    }
    switch (updateFrequency) {
        case ProductUpdateFrequency::None:
            SetShouldUpdate(false);
            Log::Warning(NotToBeUpdated);
            break;
        case ProductUpdateFrequency::Notify:
            if (Updated.HasSubscribers()) Updated.Raise(*this);
            // Cleared after the event, so a subscriber that sets the flag while being notified is
            // overruled. The notification is spent even when nobody listens.
            SetShouldUpdate(false);
            break;
        case ProductUpdateFrequency::Update:
            if (Updated.HasSubscribers()) Updated.Raise(*this);
            break;
    }
}

bool ShopProduct::CanUse() { return paymentMethod && paymentMethod->CanAfford(); }

void ShopProduct::Use(bool firstTimeUsed) {
    // A refused payment ends the use before any payout runs; without a payment method there is
    // nothing to refuse.
    if (paymentMethod && !paymentMethod->Pay()) return;
    // A snapshot: a payout may not change which payouts this use applies.
    std::vector<PayoutBase*> snapshot;
    for (const auto& payout : payouts) snapshot.push_back(payout.get());
    for (PayoutBase* payout : snapshot) payout->Use(firstTimeUsed);
}

void ShopProduct::RemovePayout(const PayoutBase* payout) {
    auto it = std::find_if(payouts.begin(), payouts.end(), [payout](const auto& p) { return p.get() == payout; });
    // Erasing destroys the payout, so the caller's pointer is dead afterwards.
    if (it != payouts.end()) payouts.erase(it);
}

}  // namespace Tallgrass::Models::Shop
