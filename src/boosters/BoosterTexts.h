#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Tallgrass::Models::Boosters::Texts {

// The current language's text for `key`.
std::string Localized(const std::string& key);

// Replaces "{0}", "{1}", ... in `format` with the arguments in order.
std::string Format(std::string_view format, std::initializer_list<std::string> args);

// A single-precision number in general format: the shortest text that reads back to
// the same float (10, 3.2, 0.5).
std::string General(float value);

// " 1 mins 30 secs" for 90: minutes within the hour and seconds, each only when not
// zero; whole hours are not shown.
std::string DurationPart(float seconds);

}  // namespace Tallgrass::Models::Boosters::Texts
