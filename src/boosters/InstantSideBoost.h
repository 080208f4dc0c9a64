#pragma once

#include "boosters/SideBoosterBase.h"
#include "core/CurrencyInterfaces.h"

namespace Tallgrass::Models::Boosters {

// A side booster that pays hearts once, at once. Its reward is computed when it is
// offered (GetReady); it never joins the game and is never saved.
class InstantSideBoost : public SideBoosterBase, public IMainCurrencyIncreaser {
public:
    using SideBoosterBase::SideBoosterBase;

    void Use() override;
    void Update(float /*deltaTime*/) override {}
    double IncreaseMainCurrency() override { return rewardAmount; }

    double RewardAmount() const { return rewardAmount; }

protected:
    double rewardAmount = 0;
};

}  // namespace Tallgrass::Models::Boosters
