#pragma once

#include <cstdint>
#include <string_view>

namespace Tallgrass::Helpers::Analytics {

// The analytics vocabulary. The values go to the analytics service unchanged.
enum class TGProgressionStatus : std::int32_t { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
enum class TGAdAction : std::int32_t {
    Undefined = 0,
    Clicked = 1,
    Show = 2,
    FailedShow = 3,
    RewardReceived = 4,
    Request = 5,
    Loaded = 6,
};
enum class TGAdType : std::int32_t {
    Undefined = 0,
    Video = 1,
    RewardedVideo = 2,
    Playable = 3,
    Interstitial = 4,
    OfferWall = 5,
    Banner = 6,
};
enum class TGAdError : std::int32_t {
    Undefined = 0,
    Unknown = 1,
    Offline = 2,
    NoFill = 3,
    InternalError = 4,
    InvalidRequest = 5,
    UnableToPrecache = 6,
};
enum class TGErrorSeverity : std::int32_t { Undefined = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Critical = 5 };
enum class TGResourceFlowType : std::int32_t { Undefined = 0, Source = 1, Sink = 2 };

// Member names, as written to the event log; "" for a value outside the enumeration.
std::string_view Name(TGProgressionStatus value);
std::string_view Name(TGAdAction value);
std::string_view Name(TGAdType value);

}  // namespace Tallgrass::Helpers::Analytics
