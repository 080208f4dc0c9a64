#include "shop/GemPayout.h"

#include "game/GameBase.h"
#include "core/Log.h"
#include "core/Servarium.h"
#include "shop/PayoutDataCheck.h"

namespace Tallgrass::Models::Shop {

void GemPayout::Use(bool firstTimeUsed) {
    if (!firstTimeUsed) return;
    Log::Info(logText);
    Servarium::Request<GameBase>()->IncreaseSecondCurrency(*this);
}

std::int32_t GemPayout::IncreaserSeconCurrency() {
    // The catalog reader has already refused a gem text that is not an integer.
    return ParseGemAmount(data).value_or(0);
}

}  // namespace Tallgrass::Models::Shop
