#pragma once

#include "boosters/MainBooster.h"

namespace Tallgrass::Models::Boosters {

// Passive: its level sets the hearts per second earned while the app is closed.
class VaccineBoost : public MainBooster {
public:
    static constexpr float IncomePerSecondPercentage = 0.085f;

    VaccineBoost() = default;
    explicit VaccineBoost(const BoosterCtorParams& params)
        : MainBooster(params), baseWhileAwayIncome(params.BaseWhileAwayIncome) {}

    // The flat while-away income plus a share of the base income per second, floored.
    float WhileAwayIncomePerSec() const;
    std::string GetInfo() const override;

    // Saved.
    float whileAwayIncomePerSec = 1;
    float baseWhileAwayIncome = 0;

protected:
    void Improve() override { whileAwayIncomePerSec += baseWhileAwayIncome; }
    std::string DescriptionValue() const override;
};

}  // namespace Tallgrass::Models::Boosters
