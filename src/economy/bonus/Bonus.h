#pragma once

#include <cstdint>

#include "core/CurrencyInterfaces.h"
#include "core/Event.h"

namespace Tallgrass::Models::Bonus {

struct BonusArgs {
    bool IsMultiplied = false;

    static BonusArgs DefaultArgs() { return BonusArgs{}; }
};

// Hearts paid outside production, plainly or tripled after a rewarded video. A bonus
// announces the amount when it is asked for it, that is, when it is paid.
class Bonus : public IMainCurrencyIncreaser {
public:
    // The amount just paid.
    static inline StaticEvent<double> Collected;

    ~Bonus() override = default;

    bool IsMultiplied() const { return isMultiplied; }
    virtual double CollectAmount() const = 0;
    virtual void SetArgs(const BonusArgs& args) { isMultiplied = args.IsMultiplied; }
    // Computes the amount of the current offer.
    virtual void CalculateBonusAmount() {}
    double IncreaseMainCurrency() override;

    std::int32_t multiplier = 3;

protected:
    virtual void SetCollectAmount(double value) = 0;

    bool isMultiplied = false;
};

}  // namespace Tallgrass::Models::Bonus
