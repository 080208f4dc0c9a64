#pragma once

#include "economy/bonus/Bonus.h"

namespace Tallgrass::Models::Bonus {

// Paid after each level-up; the amount depends only on the level just reached.
class LevelUpBonus : public Bonus {
public:
    static constexpr double bonusMultiplier = 2500;
    static constexpr double addition = 500;

    double CollectAmount() const override { return collectAmount; }
    // log10(L - 1) x (L - 1) x 2500 + 500 for the level manager's level L.
    void CalculateBonusAmount() override;
    double IncreaseMainCurrency() override;

protected:
    void SetCollectAmount(double value) override { collectAmount = value; }

private:
    double collectAmount = 0;
};

}  // namespace Tallgrass::Models::Bonus
