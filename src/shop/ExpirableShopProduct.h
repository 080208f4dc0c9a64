#pragma once

#include "core/DateTime.h"
#include "shop/ExpireState.h"
#include "shop/ShopProduct.h"

namespace Tallgrass::Models::Shop {

// A time-limited offer. Within 1000 days of its expiry it counts the seconds down;
// further off it never changes.
class ExpirableShopProduct : public ShopProduct {
public:
    // `expireDateString` is "dd.MM.yyyy HH:mm:ss", local time (checked by the reader).
    ExpirableShopProduct(std::string id, std::shared_ptr<IPayment> paymentMethod,
                         ProductUpdateFrequency updateFrequency, const std::string& expireDateString);

    bool ShouldUpdate() const override { return shouldUpdate; }
    // Switching updating on re-synchronises the countdown with the clock first.
    void SetShouldUpdate(bool value) override;
    void Update(float deltaTime) override;

    // Recomputes the state and the time left from the clock.
    void CalculateRemainingTime();
    // The app is back from the background, where the clock went on (or was set
    // forward) without frames: an offer whose end has passed expires now, as it would
    // have in a frame; the countdown keeps running or not, as it did.
    void OnAppResumed();

    Shop::ExpireState ExpireState() const { return expireState; }
    double CurrentTime() const { return currentTime; }
    LocalDateTime ExpireDate() const { return expireDate; }

private:
    // Out of the shop's changing products; its card hears once more, and goes.
    void Expire();

    Shop::ExpireState expireState = Shop::ExpireState::None;
    LocalDateTime expireDate;
    double currentTime = 0;
    bool shouldUpdate = false;
};

}  // namespace Tallgrass::Models::Shop
