/*
 * Turns analytics enumerators into their names by using the integer value as an index into a fixed
 * array. Each array must therefore keep its names in the order of the enumerator values in the
 * header, with no gaps.
 */
#include "services/analytics/TGEnums.h"

#include <array>

namespace Tallgrass::Helpers::Analytics {
namespace {

template <std::size_t N, typename Enum>
std::string_view Lookup(const std::array<std::string_view, N>& names, Enum value) {
    // A negative value wraps to a huge index in this cast, so the single upper-bound check below
    // catches it too.
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::string_view{};
}

}  // namespace

std::string_view Name(TGProgressionStatus value) {
    static constexpr std::array<std::string_view, 4> names = {"Undefined", "Start", "Complete", "Fail"};
    return Lookup(names, value);
}

std::string_view Name(TGAdAction value) {
    static constexpr std::array<std::string_view, 7> names = {"Undefined",      "Clicked", "Show",  "FailedShow",
                                                              "RewardReceived", "Request", "Loaded"};
    return Lookup(names, value);
}

std::string_view Name(TGAdType value) {
    static constexpr std::array<std::string_view, 7> names = {"Undefined",    "Video",    "RewardedVideo", "Playable",
                                                              "Interstitial", "OfferWall", "Banner"};
    return Lookup(names, value);
}

}  // namespace Tallgrass::Helpers::Analytics
