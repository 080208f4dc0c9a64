#pragma once

#include <ctime>

#include "core/DateTime.h"
#include "core/IService.h"

namespace Tallgrass {

// The source of the device's local time. Model code asks the registered clock and
// never the system clock, so tests and scripts can run on a fake one. Every clock stays
// within the years the save's date form holds (LocalDateTime::MinValue to MaxValue):
// a device set past them would write saves that no start can read.
class IClock : public IService {
public:
    virtual LocalDateTime Now() const = 0;
};

// The real local time of this machine (honours TZ).
class SystemClock final : public IClock {
public:
    LocalDateTime Now() const override;
    // Seconds (and microseconds) since 1970 UTC as local time, within the save's years.
    static LocalDateTime ToLocal(std::time_t seconds, int microseconds);
};

// A clock that moves only when told to.
class FakeClock final : public IClock {
public:
    explicit FakeClock(LocalDateTime start) : now(start.Clamped()) {}
    LocalDateTime Now() const override { return now; }
    void Set(LocalDateTime t) {
        now = t.Clamped();
        carry = 0;
    }
    // Moves on by `seconds`, either way. The parts of a microsecond are carried to the
    // next move, so frames of 1/60 s (16666.67 microseconds) add up without losing time.
    // The clock stops at the years 1 and 9999, which the save can hold; not-a-number
    // does not move it.
    void Advance(double seconds);

private:
    LocalDateTime now;
    double carry = 0;  // microseconds still owed, from -0.5 to 0.5
};

// The registered clock's time.
LocalDateTime Now();

}  // namespace Tallgrass
