#pragma once

#include "boosters/MainBooster.h"

namespace Tallgrass::Models::Boosters {

// Makes production and timed level progress ten times faster while in use.
class PettingBooster : public MainBooster {
public:
    static constexpr int Factor = 10;

    PettingBooster() = default;
    explicit PettingBooster(const BoosterCtorParams& params) : MainBooster(params) {}

    std::string GetInfo() const override;

protected:
    void ApplyEffect() override;
    void OnBoostUsageEnded() override;
    void Improve() override { usingTime += 1; }
};

}  // namespace Tallgrass::Models::Boosters
