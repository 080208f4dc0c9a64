#pragma once

#include "boosters/MainBooster.h"

namespace Tallgrass::Models::Boosters {

// Triples income and level progress while in use.
class FoodBoost : public MainBooster {
public:
    static constexpr int Factor = 3;

    FoodBoost() = default;
    explicit FoodBoost(const BoosterCtorParams& params) : MainBooster(params) {}

    std::string GetInfo() const override;

protected:
    void ApplyEffect() override;
    void OnBoostUsageEnded() override;
    void Improve() override { usingTime += 1; }
};

}  // namespace Tallgrass::Models::Boosters
