/*
 * Gives the display name of an offer's state; a value outside the enumerators, such as a cast 7,
 * yields "Unknown".
 */
#include "shop/ExpireState.h"

namespace Tallgrass::Models::Shop {

std::string_view ExpireStateName(ExpireState state) {
    switch (state) {
        case ExpireState::None: return "None";
        case ExpireState::Infinite: return "Infinite";
        case ExpireState::Expired: return "Expired";
        case ExpireState::NonExpired: return "NonExpired";
    }
    return "Unknown";
}

}  // namespace Tallgrass::Models::Shop
