#pragma once

#include "core/Event.h"

namespace Tallgrass::App {

// Stands in for the booster panels while the game runs headless: when the app
// returns from the background they apply the time spent away to the boosters' timers.
class BoosterTimeAway {
public:
    BoosterTimeAway();
    BoosterTimeAway(const BoosterTimeAway&) = delete;
    BoosterTimeAway& operator=(const BoosterTimeAway&) = delete;

private:
    ScopedConnection appPaused;
};

}  // namespace Tallgrass::App
