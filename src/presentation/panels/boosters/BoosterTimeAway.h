#pragma once

#include "core/Event.h"

namespace Tallgrass::Presentation::Panels {

// The booster panels' rule for a return to the app: the time spent away is applied to
// the timers of the main boosters that are used by hand and of the running timed side
// boosters. In the game's scene the booster drawer catches up the main boosters
// itself, so what stands in for the side boosters' panel takes only their part; a
// game without a scene takes both.
class BoosterTimeAway {
public:
    enum class Timers { MainAndSide, SideOnly };

    explicit BoosterTimeAway(Timers timers = Timers::MainAndSide);
    BoosterTimeAway(const BoosterTimeAway&) = delete;
    BoosterTimeAway& operator=(const BoosterTimeAway&) = delete;

    static void CatchUpMainBoosters();
    static void CatchUpSideBoosters();

private:
    ScopedConnection appPaused;
};

}  // namespace Tallgrass::Presentation::Panels
