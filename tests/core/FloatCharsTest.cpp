/*
 * Holds FloatChars::ToChars and FromChars against the standard library's to_chars and from_chars.
 * Ours and Standard each turn one value into a string, and ExpectSameText compares the two for
 * chosen values, neighbours of powers of two and random bit patterns. Reading is compared on a
 * list of texts, and the last test joins both directions by reading back what was written. The
 * random generators have fixed seeds, so a failure can be repeated.
 */
#include "core/FloatChars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace Tallgrass {
namespace {

// The browser build's floating-point <charconv> must write and read as libstdc++ does,
// which this (native) build has: every comparison is against the standard library.
template <typename T>
std::string Ours(T value) {
    // The longest texts are tiny doubles in fixed form: 5e-324 takes 326 characters, "0." and 324
    // decimals. 512 leaves room for those and a sign.
    char text[512];
    const auto result = FloatChars::ToChars(text, text + sizeof text, value);
    EXPECT_EQ(result.ec, std::errc{});
    // The writer reports the end through ptr and adds no terminating zero, so the string is built
    // from the two ends.
    return std::string(text, result.ptr);
}

template <typename T>
std::string Standard(T value) {
    char text[512];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// A separate overload, because leaving the format out is not the same as general: the plain form
// takes the shorter of fixed and scientific, so 100000 becomes 1e+05, while general writes 100000.
template <typename T>
std::string Ours(T value, std::chars_format format) {
    char text[512];
    const auto result = FloatChars::ToChars(text, text + sizeof text, value, format);
    EXPECT_EQ(result.ec, std::errc{});
    return std::string(text, result.ptr);
}

template <typename T>
std::string Standard(T value, std::chars_format format) {
    char text[512];
    const auto result = std::to_chars(text, text + sizeof text, value, format);
    return std::string(text, result.ptr);
}

// Plain, and in each of the forms a chars_format names.
template <typename T>
void ExpectSameText(T value) {
    // A failing ASSERT leaves only this helper, so the loop in the calling test goes on to its
    // next value.
    ASSERT_EQ(Ours(value), Standard(value)) << "for " << static_cast<double>(value);
    for (const auto format : {std::chars_format::fixed, std::chars_format::scientific, std::chars_format::general})
        ASSERT_EQ(Ours(value, format), Standard(value, format))
            << "for " << static_cast<double>(value) << " in form " << static_cast<int>(format);
}

TEST(FloatCharsTest, WritesTheShortestTextAsLibstdcxx) {
    // Includes the edges of the type: 1.4e-45 is the smallest positive float, 3.4028235e38 the
    // largest, and 16777216 is 2 to the 24th, beyond which not every whole number has a float.
    const float floats[] = {0.0f, -0.0f, 1.0f, 2.8f, 0.1f, 100.0f, 1e7f, 1e-5f, 0.0001f, 12345678.0f, 16777216.0f,
                            123456780000.0f, 1.2345678e10f, 4294967296.0f, 1.5e12f, 3.4028235e38f, 1.4e-45f,
                            std::numeric_limits<float>::min(), 0.3f, 1.0f / 3.0f, 1e10f};
    for (const float f : floats) ExpectSameText(f);
    const double doubles[] = {0.0, 1e22, 123456789012345678.0, 1e21, 5e-324, 1.7976931348623157e308,
                              9007199254740993.0, 0.1, 1.0 / 3.0, 2.5e-7, 600.539737};
    for (const double d : doubles) ExpectSameText(d);
    // Infinities and NaNs are compared in the plain form only. Both signs of NaN are tried because
    // libstdc++ writes the sign.
    for (const float special : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN()})
        EXPECT_EQ(Ours(special), Standard(special));
}

// Where the shortest digits are hardest to find: next to every power of two, where
// the interval that reads back to a value is lopsided.
TEST(FloatCharsTest, AgreesNextToEveryPowerOfTwo) {
    // -149 is the exponent of the smallest subnormal float and 127 that of the largest power of
    // two; the double loop below runs from -1074 to 1023 for the same reason. Just below a power
    // of two the values lie twice as close together as just above it, except among the subnormals.
    for (int e = -149; e < 128; ++e) {
        const float f = std::ldexp(1.0f, e);
        ExpectSameText(f);
        ExpectSameText(std::nextafter(f, 0.0f));
        ExpectSameText(std::nextafter(f, std::numeric_limits<float>::max()));
    }
    for (int e = -1074; e < 1024; ++e) {
        const double d = std::ldexp(1.0, e);
        ExpectSameText(d);
        ExpectSameText(std::nextafter(d, 0.0));
    }
}

TEST(FloatCharsTest, AgreesOnRandomBitPatternsAndOnTheGamesKindOfNumbers) {
    std::mt19937_64 random(11);
    for (int i = 0; i < 30000; ++i) {
        // One draw serves both types, its low half as a float and all 64 bits as a double. Random
        // bits reach every exponent, which evenly spread values would hardly do, and memcpy
        // reinterprets them without breaking the aliasing rules.
        const std::uint64_t bits = random();
        float f;
        std::uint32_t low = static_cast<std::uint32_t>(bits);
        std::memcpy(&f, &low, sizeof f);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (!std::isnan(f)) ExpectSameText(f);
        if (!std::isnan(d)) ExpectSameText(d);
    }
    // Prices, incomes and timers: hundredths, tenths and whole numbers.
    for (int k = 0; k < 20000; ++k) {
        ExpectSameText(static_cast<float>(k) / 100.0f);
        // 0.1f is itself inexact, so a product can land beside the float nearest to the tenth and
        // need more digits than the quotient above.
        ExpectSameText(static_cast<float>(k) * 0.1f);
        ExpectSameText(static_cast<float>(k) * 1.1f);
    }
}

TEST(FloatCharsTest, RefusesABufferTooSmallAndTheHexadecimalForm) {
    char text[3];
    // 2.8125 needs six characters and three are given; the end pointer must then be the end of the
    // buffer. The 2.5 below would fit, so its error comes from the format alone.
    const auto result = FloatChars::ToChars(text, text + sizeof text, 2.8125f);
    EXPECT_EQ(result.ec, std::errc::value_too_large);
    EXPECT_EQ(result.ptr, text + sizeof text);
    EXPECT_EQ(FloatChars::ToChars(text, text + sizeof text, 2.5f, std::chars_format::hex).ec, std::errc::not_supported);
}

TEST(FloatCharsTest, ReadsAsLibstdcxxWithTheSameEndsErrorsAndValues) {
    // Covers both range edges, such as 3.4028235e38, which fits a float, and 3.4028236e38, which
    // does not. Others test where reading stops: "1e+" ends after the 1, "0x10" after the 0, and
    // "+1" is no number because from_chars takes no plus sign.
    const char* texts[] = {"1e-40", "1e-50",  "1e39",   "3.4028235e38", "3.4028236e38", "inf",    "-Infinity",
                           "nan(abc)", "nan(", "-nan",   "+1",           "1e",           "1e+",    "0x10",
                           ".5",      "5.",   "-.e1",   "1.5e-45",      "7e-46",        "0.0000", "1e-400",
                           "-0",      "abc",  "  1",    ".",            "1.2.3",        "00012e2", "2.8",
                           "12.5abc", "1E5",  "-1e-3",  "",             "-",            "1e400",  "4.9e-324"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const char* end = text + std::strlen(text);
        // A failed read leaves the variable as it was. Starting both at -7, which no text here
        // spells, shows when only one side has written.
        float ours = -7, standard = -7;
        const auto a = FloatChars::FromChars(text, end, ours);
        const auto b = std::from_chars(text, end, standard);
        EXPECT_EQ(a.ptr, b.ptr);
        EXPECT_EQ(a.ec, b.ec);
        // Comparing bytes tells -0 from 0, which == does not. NaNs are let through apart, since
        // they never equal each other and their bits may differ.
        EXPECT_TRUE(std::memcmp(&ours, &standard, sizeof ours) == 0 || (std::isnan(ours) && std::isnan(standard)))
            << ours << " vs " << standard;
        double ourDouble = -7, standardDouble = -7;
        const auto c = FloatChars::FromChars(text, end, ourDouble);
        const auto d = std::from_chars(text, end, standardDouble);
        EXPECT_EQ(c.ptr, d.ptr);
        EXPECT_EQ(c.ec, d.ec);
        EXPECT_TRUE(ourDouble == standardDouble || (std::isnan(ourDouble) && std::isnan(standardDouble)))
            << ourDouble << " vs " << standardDouble;
    }
}

TEST(FloatCharsTest, WhatItWritesReadsBackToTheSameValue) {
    std::mt19937 random(3);
    std::uniform_real_distribution<float> any(-1e6f, 1e6f);
    for (int i = 0; i < 10000; ++i) {
        // The range holds neither NaN nor infinity, so plain equality is enough below.
        const float f = any(random);
        const std::string text = Ours(f);
        float back = 0;
        FloatChars::FromChars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, f) << text;
    }
}

}  // namespace
}  // namespace Tallgrass
