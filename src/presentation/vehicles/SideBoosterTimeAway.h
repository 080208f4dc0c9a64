#pragma once

#include "core/Event.h"

namespace Tallgrass::Presentation::Vehicles {

// The side boosters' rule for a return to the app: the time spent away comes off every
// running timed side booster. The side-booster UI carries it; a run without a scene
// keeps one of its own.
class SideBoosterTimeAway {
public:
    SideBoosterTimeAway();
    SideBoosterTimeAway(const SideBoosterTimeAway&) = delete;
    SideBoosterTimeAway& operator=(const SideBoosterTimeAway&) = delete;

    static void CatchUpSideBoosters();

private:
    ScopedConnection appPaused;
};

}  // namespace Tallgrass::Presentation::Vehicles
