#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tallgrass {

// A span of time in microseconds.
using TimeSpan = std::chrono::microseconds;

inline double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }
inline TimeSpan SecondsToSpan(double seconds) {
    return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds));
}

// A wall-clock date and time of the device's local time zone, with microseconds and
// no zone attached. Arithmetic is plain calendar arithmetic, as the save file's
// "yyyy-MM-ddTHH:mm:ss" texts are.
class LocalDateTime {
public:
    constexpr LocalDateTime() = default;

    static LocalDateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                   int microsecond = 0);
    // The earliest and the latest moment the "yyyy-MM-ddTHH:mm:ss" form holds:
    // 0001-01-01T00:00:00 and 9999-12-31T23:59:59.999999.
    static LocalDateTime MinValue();
    static LocalDateTime MaxValue();
    // The same moment, or the nearer of the two above when it lies outside them.
    LocalDateTime Clamped() const;

    // The moment `seconds` later (earlier when negative), to the nearest microsecond;
    // nothing when `seconds` is not finite or the moment lies outside MinValue() to
    // MaxValue().
    std::optional<LocalDateTime> AfterSeconds(double seconds) const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Microsecond() const;

    // "yyyy-MM-ddTHH:mm:ss": no fraction, no zone.
    std::string ToIsoString() const;
    // Reads "yyyy-MM-ddTHH:mm:ss"; nothing on any other text.
    static std::optional<LocalDateTime> ParseIso(std::string_view text);

    // The same moment with the fraction of a second dropped.
    LocalDateTime TruncatedToSeconds() const;

    std::int64_t MicrosecondsSinceEpoch() const { return micros; }

    friend TimeSpan operator-(LocalDateTime a, LocalDateTime b) { return TimeSpan(a.micros - b.micros); }
    friend LocalDateTime operator+(LocalDateTime a, TimeSpan s) { return LocalDateTime(a.micros + s.count()); }
    friend LocalDateTime operator-(LocalDateTime a, TimeSpan s) { return LocalDateTime(a.micros - s.count()); }
    friend auto operator<=>(const LocalDateTime&, const LocalDateTime&) = default;

private:
    constexpr explicit LocalDateTime(std::int64_t m) : micros(m) {}
    std::int64_t micros = 0;  // since 1970-01-01T00:00:00 local
};

}  // namespace Tallgrass
