/*
 * Checks that a StderrLogSink leaves out lines below the level it was built with and writes the
 * rest to stderr with the level in brackets.
 */
#include "core/LogSinks.h"

#include <gtest/gtest.h>

namespace {

using Tallgrass::LogLevel;
using Tallgrass::StderrLogSink;

// The window's terminal shows a player what went wrong, not what went as planned.
TEST(StderrLogSink, ShowsLinesFromItsLowestLevelUp) {
    struct Case {
        LogLevel minimum;
        bool info, warning, error;
    };
    for (const Case& c : {Case{LogLevel::Info, true, true, true}, Case{LogLevel::Warning, false, true, true},
                          Case{LogLevel::Error, false, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.minimum));
        StderrLogSink sink(c.minimum);
        ::testing::internal::CaptureStderr();
        // Each sink gets all three levels, so only its minimum can account for a missing line.
        sink.Write(LogLevel::Info, "first start");
        sink.Write(LogLevel::Warning, "no sound");
        sink.Write(LogLevel::Error, "broken");
        const std::string err = ::testing::internal::GetCapturedStderr();
        // Presence is compared with the expected flag, so a line too many fails just as a missing
        // one does.
        EXPECT_EQ(err.find("[info] first start") != std::string::npos, c.info) << err;
        EXPECT_EQ(err.find("[warning] no sound") != std::string::npos, c.warning) << err;
        EXPECT_EQ(err.find("[error] broken") != std::string::npos, c.error) << err;
    }
}

}  // namespace
