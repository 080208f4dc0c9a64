#pragma once

#include "core/DateTime.h"
#include "core/IService.h"

namespace Tallgrass {

// The source of the device's local time. Model code asks the registered clock and
// never the system clock, so tests and scripts can run on a fake one.
class IClock : public IService {
public:
    virtual LocalDateTime Now() const = 0;
};

// The real local time of this machine (honours TZ).
class SystemClock final : public IClock {
public:
    LocalDateTime Now() const override;
};

// A clock that moves only when told to.
class FakeClock final : public IClock {
public:
    explicit FakeClock(LocalDateTime start) : now(start) {}
    LocalDateTime Now() const override { return now; }
    void Set(LocalDateTime t) {
        now = t;
        carry = 0;
    }
    // Moves on by `seconds`. The parts of a microsecond are carried to the next move,
    // so frames of 1/60 s (16666.67 microseconds) add up without losing time. Throws
    // std::out_of_range for a move that is not finite or leaves the years 1 to 9999
    // (the hosts refuse those first).
    void Advance(double seconds);

private:
    LocalDateTime now;
    double carry = 0;  // microseconds still owed, from -0.5 to 0.5
};

// The registered clock's time.
LocalDateTime Now();

}  // namespace Tallgrass
