#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shop/PayoutData.h"

namespace Tallgrass::Models::Shop {

struct MultiplierData {
    float seconds = 0;
    std::string multiplierName;  // N of "Multiplier-N"
};

// A gem amount: a decimal 32-bit integer, nothing else.
std::optional<std::int32_t> ParseGemAmount(std::string_view text);
// "H:MM-N" split into its duration and multiplier name.
std::optional<MultiplierData> ParseMultiplierData(std::string_view text);

// The longest duration a payout may give. A season pass lasts weeks, not a year; and a
// year keeps the seconds far inside the int the timers are shown through (2^31 s is
// 68 years) and the hearts of a time jump finite.
inline constexpr float MaxPayoutSeconds = 8760.0f * 3600.0f;

// Why the data of a payout of a known kind cannot be used, or nothing when it can:
// a gem amount or duration that does not parse, is negative, or a duration longer
// than MaxPayoutSeconds. Unknown kinds are the factory's to report.
std::optional<std::string> PayoutDataProblem(const PayoutData& payout);

}  // namespace Tallgrass::Models::Shop
