#pragma once

#include <optional>

#include "core/DateTime.h"
#include "economy/bonus/Bonus.h"

namespace Tallgrass::Models::Bonus {

// Pays for the time the app was away, at the Vaccine booster's while-away income,
// for at most a day.
class WhileAwayBonus : public Bonus {
public:
    // Seconds of absence from which the bonus is offered on the panel.
    static constexpr std::int32_t cooldownTime = 180;

    double CollectAmount() const override { return collectAmount; }
    // The player has planted something and has already left the app once.
    bool ShouldGiveBonus() const;
    // Measures the absence; true when it is long enough for the panel.
    bool IsReady();
    void CalculateBonusAmount() override;
    double IncreaseMainCurrency() override;


protected:
    void SetCollectAmount(double value) override { collectAmount = value; }

private:
    bool isCollected = false;
    std::optional<TimeSpan> dateDiff;
    double collectAmount = 0;
};

}  // namespace Tallgrass::Models::Bonus
