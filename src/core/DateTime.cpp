/*
 * Keeps a local date and time as one signed count of microseconds from 1970 and converts it to and
 * from calendar fields and ISO text. FromCivil packs fields into the count, while the getters
 * split it again into a day number and a time of day. Both splits use floor division, so moments
 * before 1970 need no special case. FromCivil checks nothing: ParseIso validates its fields before
 * calling it, and AfterSeconds tests the range itself.
 */
#include "core/DateTime.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace Tallgrass {
namespace {
using namespace std::chrono;

constexpr std::int64_t MicrosPerSecond = 1'000'000;
constexpr std::int64_t MicrosPerDay = 86'400 * MicrosPerSecond;

// Rounds down where plain division rounds toward zero. One microsecond before 1970 is -1: it gives
// day -1 and time of day 86,399,999,999, so it reads as 23:59:59.999999 on the day before.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

year_month_day Date(std::int64_t micros) { return year_month_day{sys_days{days{FloorDiv(micros, MicrosPerDay)}}}; }
std::int64_t TimeOfDay(std::int64_t micros) { return micros - FloorDiv(micros, MicrosPerDay) * MicrosPerDay; }

// Checks each character first because from_chars alone would take a minus sign or stop early at a
// stray character and still succeed.
bool ReadInt(std::string_view text, std::size_t pos, std::size_t len, int& out) {
    if (pos + len > text.size()) return false;
    for (std::size_t i = pos; i < pos + len; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    auto res = std::from_chars(text.data() + pos, text.data() + pos + len, out);
    return res.ec == std::errc{};
}
}  // namespace

LocalDateTime LocalDateTime::FromCivil(int y, int mo, int d, int h, int mi, int s, int us) {
    const sys_days date{year{y} / month{static_cast<unsigned>(mo)} / day{static_cast<unsigned>(d)}};
    const std::int64_t dayCount = date.time_since_epoch().count();
    // The LL factors lift the time of day to 64 bits before it is scaled to microseconds; an int
    // would overflow after about 35 minutes.
    return LocalDateTime(dayCount * MicrosPerDay + ((h * 60LL + mi) * 60LL + s) * MicrosPerSecond + us);
}

LocalDateTime LocalDateTime::MinValue() { return FromCivil(1, 1, 1); }
LocalDateTime LocalDateTime::MaxValue() { return FromCivil(9999, 12, 31, 23, 59, 59, 999999); }

LocalDateTime LocalDateTime::Clamped() const { return std::clamp(*this, MinValue(), MaxValue()); }

std::optional<LocalDateTime> LocalDateTime::AfterSeconds(double seconds) const {
    const double delta = std::round(seconds * static_cast<double>(MicrosPerSecond));
    // Measured in doubles first: a step past the int64 range may not be converted. The
    // exact test follows in whole microseconds.
    const double target = static_cast<double>(micros) + delta;
    // Near the year 9999 neighbouring doubles lie 32 microseconds apart, so the one-second margin
    // keeps rounding from refusing a valid moment. Whatever passes is small enough for the int64
    // conversion below.
    if (!std::isfinite(target) || target < static_cast<double>(MinValue().micros) - 1e6 ||
        target > static_cast<double>(MaxValue().micros) + 1e6)
        return std::nullopt;
    const LocalDateTime later(micros + static_cast<std::int64_t>(delta));
    if (later < MinValue() || later > MaxValue()) return std::nullopt;
    return later;
}

int LocalDateTime::Year() const { return static_cast<int>(Date(micros).year()); }
int LocalDateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Date(micros).month())); }
int LocalDateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Date(micros).day())); }
int LocalDateTime::Hour() const { return static_cast<int>(TimeOfDay(micros) / (3600 * MicrosPerSecond)); }
int LocalDateTime::Minute() const { return static_cast<int>(TimeOfDay(micros) / (60 * MicrosPerSecond) % 60); }
int LocalDateTime::Second() const { return static_cast<int>(TimeOfDay(micros) / MicrosPerSecond % 60); }
int LocalDateTime::Microsecond() const { return static_cast<int>(TimeOfDay(micros) % MicrosPerSecond); }

std::string LocalDateTime::ToIsoString() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                  Second());
    return buffer;
}

std::optional<LocalDateTime> LocalDateTime::ParseIso(std::string_view text) {
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    int y, mo, d, h, mi, s;
    if (!ReadInt(text, 0, 4, y) || !ReadInt(text, 5, 2, mo) || !ReadInt(text, 8, 2, d) || !ReadInt(text, 11, 2, h) ||
        !ReadInt(text, 14, 2, mi) || !ReadInt(text, 17, 2, s))
        return std::nullopt;
    const year_month_day date{year{y} / month{static_cast<unsigned>(mo)} / day{static_cast<unsigned>(d)}};
    // ok() refuses days the month lacks, such as 30 February. Year 0 is a valid chrono year but
    // lies before MinValue(), so it needs its own test. The fields hold digits only and cannot be
    // negative.
    if (y < 1 || !date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return FromCivil(y, mo, d, h, mi, s);
}

LocalDateTime LocalDateTime::TruncatedToSeconds() const {
    // Flooring moves to the earlier second before 1970 too: -1 becomes -1,000,000, which leaves
    // Second() unchanged.
    return LocalDateTime(FloorDiv(micros, MicrosPerSecond) * MicrosPerSecond);
}

}  // namespace Tallgrass
