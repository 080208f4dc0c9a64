#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Tallgrass {

// Error messages quote the word at fault, which may be a whole line of a broken file.
// They show at most this many characters of it.
inline constexpr std::size_t MaxQuotedCharacters = 80;

// `text` cut after MaxQuotedCharacters characters (not bytes: a letter written in
// several UTF-8 bytes is never split) with an ellipsis; shorter texts as they are.
std::string Shortened(std::string_view text);
// The same in double quotes: "Dog", "abcdef…".
std::string Quoted(std::string_view text);

}  // namespace Tallgrass
