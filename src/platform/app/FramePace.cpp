/*
 * Computes the frame period and whether the loop may rest, keeping no state between calls.
 */
#include "platform/app/FramePace.h"

#include <algorithm>

namespace Tallgrass::Engine {

FramePace PaceAfterFrame(bool changed, bool animating, double secondsSinceInput, int refreshRate) {
    const double full = 1.0 / std::max(1, refreshRate);
    const bool idle = !animating && secondsSinceInput >= IdleAfterSeconds;
    // Idling never speeds up a slow display: at 24 Hz the period stays 1/24 s.
    return {idle ? std::max(full, 1.0 / IdleFramesPerSecond) : full, !changed && !animating};
}

}  // namespace Tallgrass::Engine
