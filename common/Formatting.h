#pragma once
// The texts the windows show for sizes, elapsed times and small counts. Fractional and
// grouped numbers follow the user's number format (common/NumberFormat.h); whole numbers
// without grouping are plain digits. One kilobyte is 1024 bytes.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/NumberFormat.h"

namespace tovl {

// Whole kilobytes, rounded up and grouped: "0 Kb", "1 Kb" (1 to 1024 bytes), "2 Kb", ...
std::string FormatKb(std::int32_t bytes);

// "1023 bytes", then Kb, then Mb with intDecimals decimals; "" for a negative size.
std::string FormatSize(double bytes, std::int16_t intDecimals);

// As FormatSize, with Gb above 1024 Mb.
std::string FormatSizeGb(double bytes, std::int16_t intDecimals);

// The file's size with 2 decimals, up to Mb; "" for an empty path or a missing file.
std::string FileSizeText(std::string_view path);

// The elapsed time in words: "5 seconds", "1 hour, 5 minutes and 3 seconds".
std::string FormatDuration(double seconds);

// "No", "One" ... "Nineteen", "Twenty", "Forty five", ... and from 100 on the grouped number.
std::string NumberWord(std::int32_t count);

// text repeated count times; "" for a count of 0 or less.
std::string RepeatText(std::string_view text, int count);

}  // namespace tovl
