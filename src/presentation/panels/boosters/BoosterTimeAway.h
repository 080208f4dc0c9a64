#pragma once

#include "core/Event.h"

namespace Tallgrass::Presentation::Panels {

// The booster panels' rule for a return to the app: the time spent away is applied to
// the timers of the main boosters that are used by hand and of the running timed side
// boosters.
class BoosterTimeAway {
public:
    BoosterTimeAway();
    BoosterTimeAway(const BoosterTimeAway&) = delete;
    BoosterTimeAway& operator=(const BoosterTimeAway&) = delete;

    static void CatchUpMainBoosters();
    static void CatchUpSideBoosters();

private:
    ScopedConnection appPaused;
};

}  // namespace Tallgrass::Presentation::Panels
