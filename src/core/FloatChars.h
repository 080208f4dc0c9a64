#pragma once

// Floating-point <charconv> of our own, for standard libraries that have none (the
// browser build's libc++ 13): the same text as libstdc++'s std::to_chars and the same
// reading as its std::from_chars, so saves and labels read alike in both builds.
//
//   ToChars: the shortest text that reads back to the value, fixed or scientific,
//   whichever is shorter (fixed on a tie; an integer in fixed form is written exactly);
//   with a chars_format, those digits in its form (hexadecimal: errc::not_supported).
//   FromChars: the general format without a leading '+', blanks or hexadecimal;
//   result_out_of_range, the value untouched, when the text overflows or underflows.

#include <charconv>

namespace Tallgrass::FloatChars {

std::to_chars_result ToChars(char* first, char* last, float value);
std::to_chars_result ToChars(char* first, char* last, double value);
std::to_chars_result ToChars(char* first, char* last, float value, std::chars_format format);
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format);
std::from_chars_result FromChars(const char* first, const char* last, float& value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);

}  // namespace Tallgrass::FloatChars
