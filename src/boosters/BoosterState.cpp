/*
 * Turns a booster state into its enumerator's name; a number outside the enumeration gives
 * "Unknown" instead of failing.
 */
#include "boosters/BoosterState.h"

namespace Tallgrass::Models::Boosters {

std::string_view BoosterStateName(BoosterState state) {
    switch (state) {
        case BoosterState::Ready: return "Ready";
        case BoosterState::CoolDown: return "CoolDown";
        case BoosterState::Using: return "Using";
        case BoosterState::Ended: return "Ended";
    }
    return "Unknown";
}

}  // namespace Tallgrass::Models::Boosters
