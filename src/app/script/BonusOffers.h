#pragma once

#include <optional>

#include "core/Event.h"
#include "economy/bonus/BonusType.h"

namespace Tallgrass::App {

// Stands in for the bonus panel while the game runs headless: it offers the bonuses
// exactly when the panel would, and collects the offer when told to.
class BonusOffers {
public:
    struct Offer {
        BonusType type;
        double amount;
    };

    BonusOffers();
    BonusOffers(const BonusOffers&) = delete;
    BonusOffers& operator=(const BonusOffers&) = delete;

    // The bonus on offer, with the amount the panel shows.
    const std::optional<Offer>& Offered() const { return offered; }
    // Pays the offer, tripled as after a completed video; false with nothing on offer.
    bool Collect(bool tripled);

private:
    void Show(BonusType type);
    void TryWhileAway();

    std::optional<Offer> offered;
    ScopedConnection gameReady;
    ScopedConnection appPaused;
    ScopedConnection leveledUp;
};

}  // namespace Tallgrass::App
