/*
 * Runs the countdown of a time-limited offer. The clock decides the state and the seconds left
 * whenever updating is switched on or the app resumes; between those moments Update subtracts
 * frame time. When the time runs out, Expire marks the offer and takes it out of the shop
 * manager's updatable products.
 */
#include "shop/ExpirableShopProduct.h"

#include <chrono>

#include "core/Clock.h"
#include "core/Extensions.h"
#include "core/Servarium.h"
#include "shop/ShopManager.h"

namespace Tallgrass::Models::Shop {
namespace {
constexpr auto CountdownHorizon = std::chrono::hours(24 * 1000);
}

ExpirableShopProduct::ExpirableShopProduct(std::string productId, std::shared_ptr<IPayment> payment,
                                           ProductUpdateFrequency frequency, const std::string& expireDateString)
    : ShopProduct(std::move(productId), std::move(payment), frequency),
      expireDate(Helpers::Extensions::ParseDateWithCultureInfo(expireDateString)) {
    CalculateRemainingTime();
}

void ExpirableShopProduct::CalculateRemainingTime() {
    const TimeSpan remaining = expireDate - Now();
    // Both limits are exclusive: exactly 1000 days left still counts down, and exactly zero left
    // is NonExpired with 0 seconds.
    if (remaining > CountdownHorizon) {
        expireState = Shop::ExpireState::Infinite;
        shouldUpdate = false;
    } else if (remaining.count() < 0) {
        expireState = Shop::ExpireState::Expired;
        shouldUpdate = false;
    } else {
        expireState = Shop::ExpireState::NonExpired;
        currentTime = TotalSeconds(remaining);
        shouldUpdate = true;
    }
}

void ExpirableShopProduct::SetShouldUpdate(bool value) {
    // The flag is set before the recalculation, which may clear it again: switching on an expired
    // or far-off offer leaves it off.
    shouldUpdate = value;
    if (value) CalculateRemainingTime();
}

void ExpirableShopProduct::Expire() {
    expireState = Shop::ExpireState::Expired;
    updateFrequency = ProductUpdateFrequency::Notify;
    // It stays in the game's update list, where its flag keeps it idle.
    Servarium::Request<ShopManager>()->RemoveUpdatableProduct(this);
}

void ExpirableShopProduct::Update(float deltaTime) {
    currentTime -= deltaTime;
    // Expiring comes first, so the base update already runs with the Notify frequency.
    if (currentTime < 0) Expire();
    ShopProduct::Update(deltaTime);
}

void ExpirableShopProduct::OnAppResumed() {
    if (expireState == Shop::ExpireState::Expired) return;
    // Remembered because CalculateRemainingTime switches the flag on for any offer still within
    // the horizon.
    const bool counting = shouldUpdate;
    CalculateRemainingTime();
    if (expireState == Shop::ExpireState::Expired) {
        Expire();
        if (Updated.HasSubscribers()) Updated.Raise(*this);
        return;
    }
    // The shop panel decides when the countdown runs.
    if (!counting) shouldUpdate = false;
}

}  // namespace Tallgrass::Models::Shop
