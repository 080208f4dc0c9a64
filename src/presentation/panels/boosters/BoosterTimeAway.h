#pragma once

#include "core/Event.h"

namespace Tallgrass::Presentation::Panels {

// The booster panels' rule for a return to the app: the time spent away is applied to
// the timers of the main boosters that are used by hand (the side boosters' own rule
// is Vehicles::SideBoosterTimeAway).
class BoosterTimeAway {
public:
    BoosterTimeAway();
    BoosterTimeAway(const BoosterTimeAway&) = delete;
    BoosterTimeAway& operator=(const BoosterTimeAway&) = delete;

    static void CatchUpMainBoosters();

private:
    ScopedConnection appPaused;
};

}  // namespace Tallgrass::Presentation::Panels
