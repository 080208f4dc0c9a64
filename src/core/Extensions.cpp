/*
 * Turns amounts, durations and dates into display text and reads durations and dates back.
 * FormatCurrency sends small amounts to plain integers and larger ones to a suffix or scientific
 * form, and both of those cut digits instead of rounding. The parsers come in pairs: the Try form
 * does the work and returns nothing on bad text, and its partner turns that into an exception.
 * Nothing here keeps state; only the one-argument FormatCurrency consults a registered service.
 */
#include "core/Extensions.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "core/Quote.h"
#include "core/Servarium.h"

namespace Tallgrass::Helpers {
namespace {

// The value truncated to `precision` decimals, written with exactly that many.
std::string FormatNumber(double value, int presicion) {
    // Shifts the wanted decimals left of the point, cuts the rest and shifts back: 12.345 with one
    // decimal becomes 123.45, then 123, then 12.3.
    const double f = std::pow(10.0, presicion);
    const double v = std::trunc(value * f) / f;
    char buffer[64];
    // %.Nf rounds; v already holds no more than N decimals, so rounding only tidies
    // the binary representation (12.3 stays 12.3).
    std::snprintf(buffer, sizeof buffer, "%.*f", presicion, v);
    return buffer;
}

struct Scale {
    double divisor;
    std::string suffix;
};

constexpr const char* NamedSuffixes[] = {"K", "M", "B", "T", "Q"};

// Beyond Q every factor of 1000 gets the next two-letter suffix: aa, ab, ..., az, ba...
Scale ScaleFor(double num) {
    // Each named suffix covers one factor of 1000, from its divisor up to the next: at i = 0,
    // amounts below 1e6 are divided by 1e3 and get K. Amounts under 1000 would also land there,
    // but FormatCurrency sends only 10000 and more.
    for (int i = 0; i < 5; ++i) {
        if (num < std::pow(10.0, 3 * (i + 2))) return {std::pow(10.0, 3 * (i + 1)), NamedSuffixes[i]};
    }
    // log10 gives a first guess that may be one step off near a power of 1000, so the two loops
    // compare with the powers themselves. The 308 limit keeps the next power from overflowing a
    // double.
    int k = static_cast<int>(std::floor((std::log10(num) - 18.0) / 3.0));
    if (k < 0) k = 0;
    while (k > 0 && num < std::pow(10.0, 18 + 3 * k)) --k;
    while (num >= std::pow(10.0, 18 + 3 * (k + 1)) && 18 + 3 * (k + 1) <= 308) ++k;
    // k counts in base 26: 1e18 gives k = 0 and aa, 1e21 gives ab, and 1e96 gives k = 26 and ba.
    // The largest double reaches k = 96, ds, so the first letter stays within the alphabet.
    std::string suffix{static_cast<char>('a' + k / 26), static_cast<char>('a' + k % 26)};
    return {std::pow(10.0, 18 + 3 * k), suffix};
}

// Two decimals, truncated like the suffixes' one: 1.23e15, 9.99e5, 1.00e4.
std::string Scientific(double num) {
    // The shortest text that reads back as `num` ("1.2345e+04", "1e+04"): its digits are
    // the number's own, so cutting them truncates without binary noise (1.23e15 is not
    // written 1.22e15).
    char shortest[64];
    const auto written = std::to_chars(shortest, shortest + sizeof shortest, num, std::chars_format::scientific);
    const std::string_view text(shortest, static_cast<std::size_t>(written.ptr - shortest));
    const std::size_t e = text.find('e');
    const std::string_view mantissa = text.substr(0, e);
    std::string out(mantissa.substr(0, 1));
    out += '.';
    // A mantissa of one digit has no point, so 1e+04 has no decimals here and the loop fills in
    // zeros: 1.00e4.
    const std::string_view decimals = mantissa.size() > 2 ? mantissa.substr(2) : std::string_view{};
    for (std::size_t i = 0; i < 2; ++i) out += i < decimals.size() ? decimals[i] : '0';
    int exponent = 0;
    std::string_view digits = text.substr(e + 1);
    // from_chars refuses a leading plus. Reading the exponent as an integer also drops its leading
    // zero, so 04 is written as 4.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    return out.append("e").append(std::to_string(exponent));
}

std::string Pad(int value, int digits) {
    // Widened before negating because the lowest int has no positive counterpart. The sign is
    // added after padding and does not count as a digit: -5 at width 2 becomes -05.
    std::string text = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    while (static_cast<int>(text.size()) < digits) text.insert(text.begin(), '0');
    return value < 0 ? std::string("-").append(text) : text;
}

std::optional<int> ParseInt(std::string_view text) {
    // Integer parsing in the invariant style: optional blanks and sign around the digits.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // Success alone is not enough: 12x parses as 12 and stops, so the end pointer must have
    // reached the end of the text. A number too large for an int fails through the error code.
    if (res.ec != std::errc{} || res.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Takes exactly len digits, with no sign or blanks. The sum is not checked for overflow, so len
// must stay small; the callers use at most 4.
bool Digits(std::string_view text, std::size_t pos, std::size_t len, int& out) {
    if (pos + len > text.size()) return false;
    out = 0;
    for (std::size_t i = pos; i < pos + len; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

std::string Extensions::FormatCurrency(double num) {
    const auto* display = Servarium::RequestIfRegistered<NumberDisplay>();
    return FormatCurrency(num, display ? display->Notation() : NumberNotation::Suffixes);
}

std::string Extensions::FormatCurrency(double num, NumberNotation notation) {
    // Must come first: NaN fails every comparison below and would reach ScaleFor, where its
    // logarithm cannot be converted to an int.
    if (std::isnan(num)) return "NaN";
    if (num < 10000) {
        // The cast drops the fraction, so 9999.9 shows as 9999. Anything above the lowest int
        // minus one still truncates into range; lower amounts are formatted as positives behind a
        // minus sign, so -3e9 in suffixes becomes -3.0B.
        if (num > static_cast<double>(std::numeric_limits<std::int32_t>::min()) - 1.0)
            return std::to_string(static_cast<std::int32_t>(num));
        return std::string("-").append(FormatCurrency(-num, notation));
    }
    if (std::isinf(num)) return "Infinity";
    if (notation == NumberNotation::Scientific) return Scientific(num);
    const Scale scale = ScaleFor(num);
    return FormatNumber(num / scale.divisor, 1) + scale.suffix;
}

std::string Extensions::FormatTimer(int seconds, std::string_view format) {
    // 3725 seconds split into 1 hour, 2 minutes and 5 seconds. The two shorter forms show minutes
    // within the hour and leave the hours out.
    const int h = seconds / 3600;
    const int r = seconds % 3600;
    const int m = r / 60;
    const int s = r % 60;
    if (format == "m:s") return std::to_string(m) + ":" + std::to_string(s);
    if (format == "mm:ss") return Pad(m, 2) + ":" + Pad(s, 2);
    return Pad(h, 2) + ":" + Pad(m, 2) + ":" + Pad(s, 2);
}

std::optional<float> Extensions::TryConvertToSeconds(std::string_view time) {
    const auto colon = time.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    // Minutes run to a second colon or to the end, and text after that colon is not read. They may
    // exceed 59: 0:90 gives 5400 seconds, as does 1:30.
    auto rest = time.substr(colon + 1);
    const auto next = rest.find(':');
    const auto hours = ParseInt(time.substr(0, colon));
    const auto minutes = ParseInt(next == std::string_view::npos ? rest : rest.substr(0, next));
    if (!hours || !minutes) return std::nullopt;
    // In 64 bits: 999999 hours are more seconds than an int holds.
    return static_cast<float>(static_cast<long long>(*hours) * 3600 + static_cast<long long>(*minutes) * 60);
}

float Extensions::ConvertToSeconds(std::string_view time) {
    auto seconds = TryConvertToSeconds(time);
    if (!seconds) throw std::invalid_argument("not a duration of hours and minutes: " + Quoted(time));
    return *seconds;
}

std::optional<LocalDateTime> Extensions::TryParseDateWithCultureInfo(std::string_view text) {
    if (text.size() != 19 || text[2] != '.' || text[5] != '.' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    int d, mo, y, h, mi, s;
    if (!Digits(text, 0, 2, d) || !Digits(text, 3, 2, mo) || !Digits(text, 6, 4, y) || !Digits(text, 11, 2, h) ||
        !Digits(text, 14, 2, mi) || !Digits(text, 17, 2, s))
        return std::nullopt;
    char iso[20];
    std::snprintf(iso, sizeof iso, "%04d-%02d-%02dT%02d:%02d:%02d", y, mo, d, h, mi, s);
    // Reordering the fields into ISO form lets ParseIso judge the calendar day and the time
    // ranges, so both text forms accept the same moments.
    return LocalDateTime::ParseIso(iso);
}

LocalDateTime Extensions::ParseDateWithCultureInfo(std::string_view dateString) {
    auto date = TryParseDateWithCultureInfo(dateString);
    if (!date) throw std::invalid_argument("not a date of the form dd.MM.yyyy HH:mm:ss: " + Quoted(dateString));
    return *date;
}

std::string Extensions::FormatText(std::string_view format, std::initializer_list<std::string> args) {
    std::string text(format);
    int index = 0;
    for (const std::string& arg : args) {
        const std::string placeholder = "{" + std::to_string(index++) + "}";
        // The search resumes behind the inserted text, so an argument that contains its own
        // placeholder cannot loop forever. Placeholders without an argument stay as they are.
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + arg.size()))
            text.replace(at, placeholder.size(), arg);
    }
    return text;
}

float NormalizationHelper::MinMaxNormalization(float oldMin, float oldMax, float newMin, float newMax, float value) {
    // oldMin and oldMax must differ, since their difference is the divisor. Mapping 5 from 0..10
    // to 100..200 gives 100 * 0.5 + 100 = 150; values outside the old range land outside the new
    // one.
    return (newMax - newMin) * ((value - oldMin) / (oldMax - oldMin)) + newMin;
}

}  // namespace Tallgrass::Helpers
