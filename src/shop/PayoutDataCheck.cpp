#include "shop/PayoutDataCheck.h"

#include <charconv>

#include "boosters/SideBoosterFactory.h"
#include "core/Extensions.h"
#include "core/Quote.h"

namespace Tallgrass::Models::Shop {

std::optional<std::int32_t> ParseGemAmount(std::string_view text) {
    std::int32_t value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<MultiplierData> ParseMultiplierData(std::string_view text) {
    const auto dash = text.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    auto seconds = Helpers::Extensions::TryConvertToSeconds(text.substr(0, dash));
    if (!seconds) return std::nullopt;
    return MultiplierData{*seconds, std::string(text.substr(dash + 1))};
}

std::optional<std::string> PayoutDataProblem(const PayoutData& payout) {
    const std::string& type = payout.Type;
    const std::string& data = payout.Data;
    if (type == "Gem" || type == "OneTimeGem") {
        if (!ParseGemAmount(data)) return "is not a whole number of gems";
    } else if (type == "Multiplier" || type == "OneTimeMultiplier") {
        if (data.find('-') == std::string::npos) return "needs a duration and a multiplier joined by '-' (4:00-2)";
        auto parts = ParseMultiplierData(data);
        if (!parts) return "does not start with a duration of hours and minutes (4:00-2)";
        if (!Boosters::SideBoosterFactory::IsKnownType("Multiplier-" + parts->multiplierName))
            return "names a multiplier the game does not have (" + Quoted("Multiplier-" + parts->multiplierName) + ")";
    } else if (type == "TimeJump") {
        if (!Helpers::Extensions::TryConvertToSeconds(data)) return "is not a duration of hours and minutes (1:30)";
    }
    return std::nullopt;
}

}  // namespace Tallgrass::Models::Shop
