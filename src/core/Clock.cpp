/*
 * Turns a platform time, or a hand-moved one, into a LocalDateTime that stays inside the range the
 * type allows. The free Now() asks the registered clock afresh on each call and keeps no time of
 * its own.
 */
#include "core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "core/Servarium.h"

namespace Tallgrass {

LocalDateTime SystemClock::Now() const {
    // Not std::chrono::system_clock: its nanoseconds end in the year 2262.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return ToLocal(now.tv_sec, static_cast<int>(now.tv_nsec / 1000));
}

LocalDateTime SystemClock::ToLocal(std::time_t seconds, int microseconds) {
    std::tm local{};
    // Fails when the year overflows the tm field; the sign of the seconds then tells which edge
    // was passed.
    if (!localtime_r(&seconds, &local)) return seconds < 0 ? LocalDateTime::MinValue() : LocalDateTime::MaxValue();
    return LocalDateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                    local.tm_min, local.tm_sec, microseconds)
        .Clamped();
}

void FakeClock::Advance(double seconds) {
    if (std::isnan(seconds)) return;
    // At 1/60 s, 16666.67 rounds to 16667 and leaves -0.33; the next move starts from 16666.33, so
    // three moves add 50000 microseconds.
    const double micros = seconds * 1e6 + carry;
    const double whole = std::round(micros);
    if (const auto later = now.AfterSeconds(whole / 1e6)) {
        carry = micros - whole;
        now = *later;
        return;
    }
    // Past an edge (a span of 1e300 seconds fits no integer): stop there.
    carry = 0;
    now = seconds < 0 ? LocalDateTime::MinValue() : LocalDateTime::MaxValue();
}

LocalDateTime Now() { return Servarium::Request<IClock>()->Now(); }

}  // namespace Tallgrass
