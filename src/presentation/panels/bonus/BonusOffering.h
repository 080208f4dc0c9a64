#pragma once

#include <optional>

#include "core/Event.h"
#include "core/IService.h"
#include "economy/bonus/BonusType.h"

namespace Tallgrass::Presentation::Panels {

// When the game offers a bonus and what collecting it pays, the bonus panel's rules
// without its looks: the level-up bonus on every level-up, the while-away bonus once
// the game is ready and on every return to the app after that (a short absence is
// paid at once, without an offer). A new offer replaces the one on show. Registered while it lives,
// so a script or a tool finds the offer as the panel would show it.
class BonusOffering final : public IService {
public:
    struct Offer {
        BonusType type;
        double amount;
    };

    BonusOffering();
    ~BonusOffering() override;
    BonusOffering(const BonusOffering&) = delete;
    BonusOffering& operator=(const BonusOffering&) = delete;

    // The bonus on offer, with the amount the panel shows.
    const std::optional<Offer>& Offered() const { return offered; }
    // Raised with each new offer.
    Event<const Offer&> Offering;
    // Pays the offer, tripled as after a completed video; false with nothing on offer.
    bool Collect(bool tripled);

private:
    void Show(BonusType type);
    void TryWhileAway();

    std::optional<Offer> offered;
    bool ready = false;
    ScopedConnection gameReady;
    ScopedConnection appPaused;
    ScopedConnection leveledUp;
};

}  // namespace Tallgrass::Presentation::Panels
