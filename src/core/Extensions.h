#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "core/NumberDisplay.h"

namespace Tallgrass::Helpers::Extensions {

// Every heart amount shown to the player: 12, 12.3K, 4.5M, ... 7.0Q, then two-letter
// suffixes (aa, ab, ...) for each further factor of 1000; or, when the registered
// NumberDisplay asks for it, 12, 1.23e4, 4.50e6 ... Truncates, never rounds up.
std::string FormatCurrency(double num);
// The same in the notation given, whatever the player chose.
std::string FormatCurrency(double num, NumberNotation notation);

// "m:s" (2:5), "mm:ss" (02:05) or anything else as "hh:mm:ss" (01:02:05).
std::string FormatTimer(int seconds, std::string_view format);

// Replaces "{0}", "{1}", ... in `format` with the arguments in order: how a language
// file's text takes its values ("Level {0} to unlock").
std::string FormatText(std::string_view format, std::initializer_list<std::string> args);

// "H:M" (hours, a colon, minutes) to seconds; throws std::invalid_argument on a text
// without two integer parts.
float ConvertToSeconds(std::string_view time);
std::optional<float> TryConvertToSeconds(std::string_view time);

// "dd.MM.yyyy HH:mm:ss" as a local date-time; throws std::invalid_argument otherwise.
LocalDateTime ParseDateWithCultureInfo(std::string_view dateString);
std::optional<LocalDateTime> TryParseDateWithCultureInfo(std::string_view dateString);

}  // namespace Tallgrass::Helpers::Extensions

namespace Tallgrass::Helpers::NormalizationHelper {

// Maps value linearly from [oldMin, oldMax] to [newMin, newMax], without clamping.
float MinMaxNormalization(float oldMin, float oldMax, float newMin, float newMax, float value);

}  // namespace Tallgrass::Helpers::NormalizationHelper
