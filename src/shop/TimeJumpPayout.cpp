#include "shop/TimeJumpPayout.h"

#include <cmath>

#include "core/Extensions.h"
#include "game/GameBase.h"
#include "core/Servarium.h"

namespace Tallgrass::Models::Shop {

void TimeJumpPayout::Use(bool firstTimeUsed) {
    if (!firstTimeUsed) return;
    Servarium::Request<GameBase>()->IncreaseMainCurrency(*this);
}

double TimeJumpPayout::GetIncome() const {
    // The catalog reader has already refused a duration that does not parse.
    const double seconds = Helpers::Extensions::TryConvertToSeconds(data).value_or(0.0f);
    return seconds * std::floor(Servarium::Request<GameBase>()->mainCurrencyPerSecond);
}

}  // namespace Tallgrass::Models::Shop
