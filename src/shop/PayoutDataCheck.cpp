/*
 * Parses the Data text of a payout and puts into words what is wrong with it. Both parsers return
 * nothing on malformed text; PayoutDataProblem picks one by payout type and adds the range and
 * name checks that they leave out. Nothing is stored between calls, and each phrase starts with a
 * verb so that it can follow a subject.
 */
#include "shop/PayoutDataCheck.h"

#include <charconv>

#include "boosters/SideBoosterFactory.h"
#include "core/Extensions.h"
#include "core/Quote.h"

namespace Tallgrass::Models::Shop {

std::optional<std::int32_t> ParseGemAmount(std::string_view text) {
    std::int32_t value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end-pointer test refuses leftovers: "50" gives 50, while "50x" stops at the x and gives
    // nothing. "3000000000" fails as out of range, and "-5" passes here as -5.
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<MultiplierData> ParseMultiplierData(std::string_view text) {
    // The first dash splits the text, so "4:00-2" gives "4:00" and "2", and later dashes stay in
    // the name.
    const auto dash = text.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    auto seconds = Helpers::Extensions::TryConvertToSeconds(text.substr(0, dash));
    if (!seconds) return std::nullopt;
    return MultiplierData{*seconds, std::string(text.substr(dash + 1))};
}

namespace {

// Hours and minutes are counted up, never down: "-1:00" and "1:-30" would take
// hearts or time away.
std::optional<std::string> DurationProblem(std::string_view duration, float seconds) {
    if (duration.find('-') != std::string_view::npos) return "is a negative duration";
    if (seconds > MaxPayoutSeconds) return "is longer than 8760 hours (a year), which no offer lasts";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> PayoutDataProblem(const PayoutData& payout) {
    const std::string& type = payout.Type;
    const std::string& data = payout.Data;
    if (type == "Gem" || type == "OneTimeGem") {
        const auto gems = ParseGemAmount(data);
        if (!gems) return "is not a whole number of gems";
        if (*gems < 0) return "is a negative number of gems";
    } else if (type == "Multiplier" || type == "OneTimeMultiplier") {
        if (data.find('-') == std::string::npos) return "needs a duration and a multiplier joined by '-' (4:00-2)";
        auto parts = ParseMultiplierData(data);
        if (!parts) return "does not start with a duration of hours and minutes (4:00-2)";
        // Only the text before the dash is passed on, because the joining dash would otherwise
        // count as a minus sign.
        if (auto problem = DurationProblem(std::string_view(data).substr(0, data.find('-')), parts->seconds))
            return problem;
        if (!Boosters::SideBoosterFactory::IsKnownType("Multiplier-" + parts->multiplierName))
            return "names a multiplier the game does not have (" + Quoted("Multiplier-" + parts->multiplierName) + ")";
    } else if (type == "TimeJump") {
        const auto seconds = Helpers::Extensions::TryConvertToSeconds(data);
        if (!seconds) return "is not a duration of hours and minutes (1:30)";
        if (auto problem = DurationProblem(data, *seconds)) return problem;
    }
    return std::nullopt;
}

}  // namespace Tallgrass::Models::Shop
