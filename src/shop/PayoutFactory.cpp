/*
 * Turns a payout record into the payout object that its Type names, by exact, case-sensitive
 * comparison. The caller owns the result and must be ready for null.
 */
#include "shop/PayoutFactory.h"

#include <stdexcept>

#include "core/Log.h"
#include "shop/GemPayout.h"
#include "shop/MultiplierPayout.h"
#include "shop/TimeJumpPayout.h"

namespace Tallgrass::Models::Shop {

std::unique_ptr<PayoutBase> PayoutFactory::CreatePayout(const PayoutData* payoutData) {
    if (!payoutData) {
        Log::Error("Payout is null??");
        throw std::invalid_argument("Payout is null??");
    }
    const std::string& type = payoutData->Type;
    if (type == "Gem") return std::make_unique<GemPayout>(*payoutData);
    if (type == "OneTimeGem") return std::make_unique<OneTimeGemPayout>(*payoutData);
    if (type == "OneTimeMultiplier") return std::make_unique<OneTimeMultiplierPayout>(*payoutData);
    if (type == "Multiplier") return std::make_unique<MultiplierPayout>(*payoutData);
    if (type == "TimeJump") return std::make_unique<TimeJumpPayout>(*payoutData);
    Log::Error("PayoutFactory::CreatePayout(): Undefined payout type!");
    // ProductBuilder skips a null payout, so one unknown type costs a product that payout and not
    // the others.
    return nullptr;
}

}  // namespace Tallgrass::Models::Shop
