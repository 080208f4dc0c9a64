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
    void Set(LocalDateTime t) { now = t; }
    void Advance(double seconds) { now = now + SecondsToSpan(seconds); }

private:
    LocalDateTime now;
};

// The registered clock's time.
LocalDateTime Now();

}  // namespace Tallgrass
