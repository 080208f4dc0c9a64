#include "core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <string>

#include "core/Servarium.h"

namespace Tallgrass {

LocalDateTime SystemClock::Now() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto micros = duration_cast<microseconds>(now.time_since_epoch()).count() % 1'000'000;
    return LocalDateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                    local.tm_min, local.tm_sec, static_cast<int>(micros < 0 ? 0 : micros));
}

void FakeClock::Advance(double seconds) {
    const double micros = seconds * 1e6 + carry;
    const double whole = std::round(micros);
    const auto later = now.AfterSeconds(whole / 1e6);
    if (!later) throw std::out_of_range("the clock cannot move by " + std::to_string(seconds) + " seconds");
    carry = micros - whole;
    now = *later;
}

LocalDateTime Now() { return Servarium::Request<IClock>()->Now(); }

}  // namespace Tallgrass
