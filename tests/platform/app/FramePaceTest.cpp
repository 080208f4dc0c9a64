/*
 * Runs PaceAfterFrame over a table of cases at a display rate of 60, then once at 24. In the
 * table, resting is true just where nothing changed and nothing is animating, whatever the time
 * since input. The period drops to 1/30 in the two rows at 60 or more since input that have no
 * animation.
 */
#include "platform/app/FramePace.h"

#include <gtest/gtest.h>

namespace {

using Tallgrass::Engine::PaceAfterFrame;

TEST(FramePace, ChangedFramesKeepTheDisplayRateAndStillOnesRestUntilTheNextFrame) {
    struct Case {
        const char* what;
        bool changed, animating;
        double sinceInput;
        double period;
        bool resting;
    };
    const Case cases[] = {
        {"a change just after input", true, false, 1, 1.0 / 60, false},
        {"nothing changed", false, false, 1, 1.0 / 60, true},
        {"a declared animation that drew the same picture", false, true, 1, 1.0 / 60, false},
        {"changes nobody declared, a minute after input", true, false, 60, 1.0 / 30, false},
        {"a still screen a minute after input", false, false, 61, 1.0 / 30, true},
        {"a declared animation a minute after input", true, true, 120, 1.0 / 60, false},
    };
    for (const Case& c : cases) {
        // Adds the row's text to a failure, as the checks below are shared by the whole table.
        SCOPED_TRACE(c.what);
        const auto pace = PaceAfterFrame(c.changed, c.animating, c.sinceInput, 60);
        EXPECT_DOUBLE_EQ(pace.period, c.period);
        EXPECT_EQ(pace.resting, c.resting);
    }
    // A display slower than the idle rate is never asked to go faster.
    EXPECT_DOUBLE_EQ(PaceAfterFrame(true, false, 100, 24).period, 1.0 / 24);
}

}  // namespace
