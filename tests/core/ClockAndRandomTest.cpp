/*
 * Checks the local date type, the fake and system clocks and the seeded random source. The date
 * tests centre on the years 1 to 9999: the clocks stop at these limits, while `AfterSeconds`
 * refuses to pass them. Tests of the system clock change the TZ variable of the whole process and
 * call tzset so that the change takes effect, then unset it again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/Clock.h"
#include "core/DateTime.h"
#include "core/Random.h"

namespace Tallgrass {
namespace {

TEST(LocalDateTime, WritesAndReadsTheSaveFormatDroppingTheFraction) {
    // The last argument is microseconds: 12.7 seconds are written as 12, cut and not rounded.
    const auto t = LocalDateTime::FromCivil(2026, 12, 23, 13, 45, 12, 700000);
    EXPECT_EQ(t.ToIsoString(), "2026-12-23T13:45:12");
    EXPECT_EQ(LocalDateTime::ParseIso("2026-12-23T13:45:12"), t.TruncatedToSeconds());
    EXPECT_EQ(LocalDateTime::MinValue().ToIsoString(), "0001-01-01T00:00:00");
    // A day that does not exist, a space instead of the T, missing seconds, and no date at all.
    for (const char* bad : {"2026-02-30T00:00:00", "2026-12-23 13:45:12", "2026-12-23T13:45", "x"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(LocalDateTime::ParseIso(bad).has_value());
    }
}

TEST(LocalDateTime, DifferencesAreCalendarTime) {
    // From 23:00 to 01:30 across the new year is 2.5 hours, or 9000 seconds.
    const auto a = LocalDateTime::FromCivil(2026, 12, 31, 23, 0, 0);
    const auto b = LocalDateTime::FromCivil(2027, 1, 1, 1, 30, 0);
    EXPECT_DOUBLE_EQ(TotalSeconds(b - a), 9000.0);
    EXPECT_EQ((a + SecondsToSpan(9000.0)), b);
    EXPECT_LT(TotalSeconds(a - b), 0.0);
}

// The save writes "yyyy-MM-ddTHH:mm:ss" and reads only that: a clock outside years 1
// to 9999 would write a save that its next start refuses. Both clocks stop at the edges.
TEST(LocalDateTime, ClocksStayInTheYearsTheSaveCanHold) {
    const auto last = LocalDateTime::FromCivil(9999, 12, 31, 23, 59, 59);
    EXPECT_EQ(LocalDateTime::MaxValue().ToIsoString(), "9999-12-31T23:59:59");
    EXPECT_EQ(LocalDateTime::MaxValue().TruncatedToSeconds(), last);

    // Starts on the last whole second, so a move of 10 seconds would reach the year 10000.
    FakeClock clock(last);
    clock.Advance(10);
    EXPECT_EQ(clock.Now().ToIsoString(), "9999-12-31T23:59:59");
    EXPECT_TRUE(LocalDateTime::ParseIso(clock.Now().ToIsoString()));
    clock.Advance(1e300);
    EXPECT_EQ(clock.Now(), LocalDateTime::MaxValue());
    // NaN leaves the clock where it was.
    clock.Advance(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(clock.Now(), LocalDateTime::MaxValue());
    clock.Advance(-1e300);
    EXPECT_EQ(clock.Now(), LocalDateTime::MinValue());
    clock.Advance(-1);
    EXPECT_EQ(clock.Now().ToIsoString(), "0001-01-01T00:00:00");
    // Setting and constructing are held to the same limits as advancing.
    clock.Set(LocalDateTime::FromCivil(10000, 1, 1));
    EXPECT_EQ(clock.Now(), LocalDateTime::MaxValue());
    EXPECT_EQ(FakeClock(LocalDateTime::FromCivil(0, 6, 1)).Now(), LocalDateTime::MinValue());

    // The system clock of a device set past the year 9999.
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    EXPECT_EQ(SystemClock::ToLocal(253402300800 + 3600, 0), LocalDateTime::MaxValue());  // 10000-01-01T01:00 UTC
    EXPECT_EQ(SystemClock::ToLocal(-62135596800 - 86400, 0), LocalDateTime::MinValue());  // a day before the year 1
    // Second 0 is the start of 1970; the second argument is below one second and does not show in
    // the text.
    EXPECT_EQ(SystemClock::ToLocal(0, 5).ToIsoString(), "1970-01-01T00:00:00");
    ::unsetenv("TZ");
    ::tzset();
}

TEST(LocalDateTime, AMoveIsRefusedPastTheYearsTheSaveFileHolds) {
    const auto noon = LocalDateTime::FromCivil(2026, 12, 23, 12, 0, 0);
    EXPECT_EQ(noon.AfterSeconds(1.5), LocalDateTime::FromCivil(2026, 12, 23, 12, 0, 1, 500000));
    EXPECT_EQ(noon.AfterSeconds(-43200), LocalDateTime::FromCivil(2026, 12, 23));
    // At either limit a move of zero is still allowed, while the smallest step outwards, one
    // microsecond, is refused at the end of this test.
    EXPECT_EQ(LocalDateTime::MaxValue().AfterSeconds(0), LocalDateTime::MaxValue());
    EXPECT_EQ(LocalDateTime::MinValue().AfterSeconds(0), LocalDateTime::MinValue());
    const double huge = std::numeric_limits<double>::infinity();
    // 8e11 seconds are about 25,000 years: a finite and harmless-looking number that still leaves
    // the range.
    for (double seconds : {std::nan(""), huge, -huge, 1e300, -1e300, 8e11}) {
        SCOPED_TRACE(seconds);
        EXPECT_FALSE(noon.AfterSeconds(seconds));
    }
    EXPECT_FALSE(LocalDateTime::MaxValue().AfterSeconds(1e-6));
    EXPECT_FALSE(LocalDateTime::MinValue().AfterSeconds(-1e-6));
}

// Frames of 1/60 s are 16666.67 microseconds: the parts carried over add up.
TEST(FakeClock, MovesWithoutLosingPartsOfAMicrosecond) {
    const auto noon = LocalDateTime::FromCivil(2026, 12, 23, 12, 0, 0);
    FakeClock clock(noon);
    // A third of a second is 333333.33 microseconds; dropping the fraction each time would end at
    // 999999 instead of a full second.
    for (int i = 0; i < 3; ++i) clock.Advance(1.0 / 3.0);
    EXPECT_EQ(clock.Now(), noon + std::chrono::seconds(1));
    // 216000 frames make 3600 seconds, plus the one from before. Losing two thirds of a
    // microsecond per frame would leave the clock 0.144 seconds behind.
    for (int i = 0; i < 216000; ++i) clock.Advance(1.0 / 60.0);
    EXPECT_EQ(clock.Now(), noon + std::chrono::seconds(3601));
    clock.Advance(-3601);
    EXPECT_EQ(clock.Now(), noon);
}

TEST(SystemClock, FollowsTheLocalTimeZone) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    const auto utc = SystemClock().Now();
    ::setenv("TZ", "Etc/GMT-3", 1);  // three hours east of UTC
    ::tzset();
    const auto east = SystemClock().Now();
    ::unsetenv("TZ");
    ::tzset();
    // The two readings are taken one after the other, so a few seconds of difference are allowed.
    EXPECT_NEAR(TotalSeconds(east - utc), 3 * 3600.0, 5.0);
}

TEST(SeededRandom, TheSameSeedGivesTheSameSequenceWithinTheClosedRange) {
    // Equal seeds must agree on the first draw; from then on only `a` is used.
    SeededRandom a(42), b(42);
    bool sawDifferent = false;
    float first = a.Range(0.4f, 1.0f);
    EXPECT_EQ(first, b.Range(0.4f, 1.0f));
    for (int i = 0; i < 10000; ++i) {
        const float v = a.Range(0.4f, 1.0f);
        ASSERT_GE(v, 0.4f);
        ASSERT_LE(v, 1.0f);
        // Guards against a source that stays in range by repeating one value.
        sawDifferent |= v != first;
        // Whole numbers leave out the upper end, so 3 to 7 gives 3, 4, 5 or 6, while the float
        // range includes both ends.
        const int n = a.Range(3, 7);
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 7);
    }
    EXPECT_TRUE(sawDifferent);
    // An empty range gives its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
}  // namespace Tallgrass
