#include "core/FloatChars.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace Tallgrass::FloatChars {
namespace {

template <typename T>
T ReadText(const char* text);
template <>
float ReadText<float>(const char* text) {
    return std::strtof(text, nullptr);
}
template <>
double ReadText<double>(const char* text) {
    return std::strtod(text, nullptr);
}

// d1.d2d3... x 10^exponent, no sign.
struct Decimal {
    char digits[24] = {};
    int count = 0;
    int exponent = 0;
};

// From "d.ddde+XX" as printf writes it.
Decimal ParseScientific(const char* text) {
    Decimal d;
    const char* p = text;
    for (; *p != 'e'; ++p)
        if (*p != '.') d.digits[d.count++] = *p;
    d.exponent = std::atoi(p + 1);
    return d;
}

void WriteScientific(const Decimal& d, char* out) {
    char* p = out;
    *p++ = d.digits[0];
    if (d.count > 1) {
        *p++ = '.';
        std::memcpy(p, d.digits + 1, static_cast<std::size_t>(d.count - 1));
        p += d.count - 1;
    }
    *p++ = 'e';
    *p++ = d.exponent < 0 ? '-' : '+';
    // At least two digits, as printf writes them; a double's reach three.
    const int magnitude = std::abs(d.exponent);
    if (magnitude >= 100) *p++ = static_cast<char>('0' + magnitude / 100);
    *p++ = static_cast<char>('0' + magnitude / 10 % 10);
    *p++ = static_cast<char>('0' + magnitude % 10);
    *p = '\0';
}

// The next decimal of as many digits up (+1) or down (-1).
Decimal Step(Decimal d, int direction) {
    int i = d.count - 1;
    if (direction > 0) {
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            // 9.99 -> 10.0: one more power of ten.
            d.digits[0] = '1';
            ++d.exponent;
        }
    } else {
        while (i >= 0 && d.digits[i] == '0') d.digits[i--] = '9';
        --d.digits[i];
        if (d.digits[0] == '0') {
            // 1.00 -> 0.999: the digits below a power of ten are all nines.
            std::memset(d.digits, '9', static_cast<std::size_t>(d.count));
            --d.exponent;
        }
    }
    return d;
}

// The fewest digits that read back to `value` (finite, above zero); of those, the
// nearest to it.
template <typename T>
Decimal Shortest(T value) {
    constexpr int MaxDigits = std::numeric_limits<T>::max_digits10;
    char text[48];
    Decimal d;
    for (int precision = 1; precision <= MaxDigits; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
        d = ParseScientific(text);
        const T back = ReadText<T>(text);
        if (back == value) break;
        // The nearest decimal of these digits reads as another value; its neighbour on
        // the other side of `value` may still read back (the interval that rounds to
        // `value` is lopsided at a power of two).
        const Decimal other = Step(d, back > value ? -1 : 1);
        WriteScientific(other, text);
        if (ReadText<T>(text) == value) {
            d = other;
            break;
        }
    }
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    return d;
}

std::to_chars_result Put(char* first, char* last, const char* text, std::size_t length) {
    if (static_cast<std::size_t>(last - first) < length) return {last, std::errc::value_too_large};
    std::memcpy(first, text, length);
    return {first + length, std::errc{}};
}

// The shortest digits of `d` written in fixed form: an integer by its exact value, as
// libstdc++ writes it, not by its digits padded with zeros.
template <typename T>
void WriteFixed(const Decimal& d, T magnitude, char* p, std::size_t room) {
    const int n = d.count, e = d.exponent;
    if (n <= e + 1) {
        std::snprintf(p, room, "%.0f", static_cast<double>(magnitude));
        return;
    }
    if (e >= 0) {
        std::memcpy(p, d.digits, static_cast<std::size_t>(e + 1));
        p += e + 1;
        *p++ = '.';
        std::memcpy(p, d.digits + e + 1, static_cast<std::size_t>(n - e - 1));
        p += n - e - 1;
    } else {
        *p++ = '0';
        *p++ = '.';
        for (int i = 1; i < -e; ++i) *p++ = '0';
        std::memcpy(p, d.digits, static_cast<std::size_t>(n));
        p += n;
    }
    *p = '\0';
}

// Which form a text takes: plain (the shorter of fixed and scientific, fixed on a
// tie), or the one a chars_format names (general: printf's %g choice at precision 6).
enum class Form { Plain, Fixed, Scientific, General };

bool ScientificIn(Form form, const Decimal& d) {
    const int n = d.count, e = d.exponent;
    switch (form) {
        case Form::Fixed: return false;
        case Form::Scientific: return true;
        case Form::General: return e < -4 || e >= 6;
        case Form::Plain: break;
    }
    const int scientificLength = n + (n > 1 ? 1 : 0) + 2 + (std::abs(e) >= 100 ? 3 : 2);
    const int fixedLength = e >= 0 ? (n <= e + 1 ? e + 1 : n + 1) : 1 + -e + n;
    return scientificLength < fixedLength;
}

template <typename T>
std::to_chars_result Shortest(char* first, char* last, T value, Form form) {
    char text[400];
    std::size_t length = 0;
    const bool negative = std::signbit(value);
    if (negative) text[length++] = '-';
    const T magnitude = std::fabs(value);
    if (std::isnan(value)) return Put(first, last, negative ? "-nan" : "nan", negative ? 4 : 3);
    if (std::isinf(value)) return Put(first, last, negative ? "-inf" : "inf", negative ? 4 : 3);
    if (magnitude == 0) {
        std::strcpy(text + length, form == Form::Scientific ? "0e+00" : "0");
        return Put(first, last, text, std::strlen(text));
    }
    const Decimal d = Shortest(magnitude);
    if (ScientificIn(form, d))
        WriteScientific(d, text + length);
    else
        WriteFixed(d, magnitude, text + length, sizeof text - length);
    return Put(first, last, text, std::strlen(text));
}

Form FormOf(std::chars_format format) {
    if (format == std::chars_format::fixed) return Form::Fixed;
    if (format == std::chars_format::scientific) return Form::Scientific;
    return Form::General;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether [p, last) starts with `word`, in any case.
bool StartsWithWord(const char* p, const char* last, const char* word) {
    const std::size_t length = std::strlen(word);
    if (static_cast<std::size_t>(last - p) < length) return false;
    for (std::size_t i = 0; i < length; ++i)
        if ((p[i] | 0x20) != word[i]) return false;
    return true;
}

template <typename T>
std::from_chars_result Read(const char* first, const char* last, T& value) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    if (StartsWithWord(p, last, "inf")) {
        p += 3;
        if (StartsWithWord(p, last, "inity")) p += 5;
        value = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return {p, std::errc{}};
    }
    if (StartsWithWord(p, last, "nan")) {
        p += 3;
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (IsDigit(*q) || ((*q | 0x20) >= 'a' && (*q | 0x20) <= 'z') || *q == '_')) ++q;
            if (q != last && *q == ')') p = q + 1;
        }
        value = std::copysign(std::numeric_limits<T>::quiet_NaN(), negative ? T(-1) : T(1));
        return {p, std::errc{}};
    }
    int digits = 0;
    bool nonzero = false;
    auto digitRun = [&] {
        for (; p != last && IsDigit(*p); ++p, ++digits) nonzero |= *p != '0';
    };
    digitRun();
    if (p != last && *p == '.') {
        ++p;
        digitRun();
    }
    if (digits == 0) return {first, std::errc::invalid_argument};
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (q != last && IsDigit(*q)) {
            while (q != last && IsDigit(*q)) ++q;
            p = q;
        }
    }
    const std::string text(first, p);
    const T read = ReadText<T>(text.c_str());
    if (std::isinf(read) || (read == 0 && nonzero)) return {p, std::errc::result_out_of_range};
    value = read;
    return {p, std::errc{}};
}

}  // namespace

std::to_chars_result ToChars(char* first, char* last, float value) { return Shortest(first, last, value, Form::Plain); }
std::to_chars_result ToChars(char* first, char* last, double value) { return Shortest(first, last, value, Form::Plain); }
std::to_chars_result ToChars(char* first, char* last, float value, std::chars_format format) {
    if (format == std::chars_format::hex) return {first, std::errc::not_supported};
    return Shortest(first, last, value, FormOf(format));
}
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format) {
    if (format == std::chars_format::hex) return {first, std::errc::not_supported};
    return Shortest(first, last, value, FormOf(format));
}
std::from_chars_result FromChars(const char* first, const char* last, float& value) { return Read(first, last, value); }
std::from_chars_result FromChars(const char* first, const char* last, double& value) { return Read(first, last, value); }

}  // namespace Tallgrass::FloatChars
