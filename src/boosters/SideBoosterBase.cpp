/*
 * Looks up a side booster's display name by its type key and tells listeners each time a state is
 * set.
 */
#include "boosters/SideBoosterBase.h"

#include "boosters/BoosterTexts.h"

namespace Tallgrass::Models::Boosters {

std::string SideBoosterBase::Name() const { return Texts::Format("{0}", {Texts::Localized(type)}); }

void SideBoosterBase::SetState(BoosterState value) {
    state = value;
    StateChanged.Raise(type, value);
}

}  // namespace Tallgrass::Models::Boosters
