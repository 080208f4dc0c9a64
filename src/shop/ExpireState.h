#pragma once

#include <cstdint>
#include <string_view>

namespace Tallgrass::Models::Shop {

enum class ExpireState : std::int32_t {
    None = 0,        // not yet computed
    Infinite = 1,    // more than 1000 days ahead: no countdown
    Expired = 2,
    NonExpired = 3,  // counting down
};

std::string_view ExpireStateName(ExpireState state);

}  // namespace Tallgrass::Models::Shop
