/*
 * Turns byte counts, elapsed seconds and small counts into display text, writing every number
 * through FormatNumber so that decimals and grouping follow the current number format. Sizes
 * choose their unit by 1024-based thresholds; durations split rounded seconds into days, hours,
 * minutes and seconds and join the parts that are not zero as an English list.
 */
#include "common/Formatting.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/CharClasses.h"

namespace tovl {

namespace {

constexpr double dblKb = 1024.0;
constexpr double dblMb = 1024.0 * 1024.0;
constexpr double dblGb = 1024.0 * 1024.0 * 1024.0;

std::string Plain(double bytes) { return FormatNumber(bytes, 0, false) + " bytes"; }

// name carries its own leading space; 1536 bytes with unit 1024 and 2 decimals give "1.50 Kb"
// under a "." decimal sign.
std::string InUnits(double bytes, double unit, int intDecimals, const char* name) {
  return FormatNumber(bytes / unit, intDecimals, true) + name;
}

std::string Counted(std::int64_t number, const char* singular) {
  std::string text = std::to_string(number) + " " + singular;
  if (number != 1) text += 's';
  return text;
}

// "a", "a and b", "a, b and c", ...
std::string JoinAsList(const std::vector<std::string>& parts) {
  std::string text;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    // Only the last part follows " and "; an empty list gives "" and a single part stands alone.
    if (k > 0) text += k + 1 == parts.size() ? " and " : ", ";
    text += parts[k];
  }
  return text;
}

}  // namespace

std::string FormatKb(std::int32_t bytes) {
  if (bytes == 0) return "0 Kb";
  const std::int64_t b = bytes;
  // Rounds up: 1025 bytes give (1025 - 1) / 1024 + 1 = 2 Kb, while 2048 divides exactly to 2.
  const std::int64_t kilobytes = b % 1024 == 0 ? b / 1024 : (b - 1) / 1024 + 1;
  return FormatNumber(static_cast<double>(kilobytes), 0, true) + " Kb";
}

std::string FormatSize(double bytes, std::int16_t intDecimals) {
  if (bytes < 0) return "";
  if (bytes < dblKb) return Plain(bytes);
  if (bytes < dblMb) return InUnits(bytes, dblKb, intDecimals, " Kb");
  return InUnits(bytes, dblMb, intDecimals, " Mb");
}

std::string FormatSizeGb(double bytes, std::int16_t intDecimals) {
  // Unlike FormatSize, a negative size is written here as plain bytes.
  if (bytes < dblKb) return Plain(bytes);
  if (bytes / dblKb < 1024) return InUnits(bytes, dblKb, intDecimals, " Kb");
  if (bytes / dblMb < 1024) return InUnits(bytes, dblMb, intDecimals, " Mb");
  return InUnits(bytes, dblGb, intDecimals, " Gb");
}

std::string FileSizeText(std::string_view path) {
  if (path.empty()) return "";
  std::error_code error;
  const std::uintmax_t length = std::filesystem::file_size(std::filesystem::path(path), error);
  if (error) return "";
  const double bytes = static_cast<double>(length);
  // Units are chosen from the top down with 2 decimals fixed: 1048576 bytes give "1.00 Mb".
  if (bytes >= dblMb) return InUnits(bytes, dblMb, 2, " Mb");
  if (bytes >= dblKb) return InUnits(bytes, dblKb, 2, " Kb");
  return Plain(bytes);
}

std::string FormatDuration(double seconds) {
  // Rounds to whole seconds first, so 59.5 becomes 60 and reads "1 minute".
  const auto total = static_cast<std::int64_t>(std::round(seconds));
  if (total < 60) return Counted(total, "second");

  std::int64_t m = total / 60;
  const std::int64_t s = total % 60;
  std::vector<std::string> parts;
  // A day is 1440 minutes; each step keeps only the remainder, so 90061 seconds read "1 day, 1
  // hour, 1 minute and 1 second".
  if (m >= 1440) parts.push_back(Counted(m / 1440, "day"));
  m %= 1440;
  if (m >= 60) parts.push_back(Counted(m / 60, "hour"));
  m %= 60;
  if (m > 0) parts.push_back(Counted(m, "minute"));
  if (s > 0) parts.push_back(Counted(s, "second"));
  return JoinAsList(parts);
}

std::string NumberWord(std::int32_t count) {
  static constexpr std::array<const char*, 20> units = {
      "No",       "One",     "Two",     "Three",     "Four",     "Five",    "Six",
      "Seven",    "Eight",   "Nine",    "Ten",       "Eleven",   "Twelve",  "Thirteen",
      "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
  static constexpr std::array<const char*, 10> tens = {
      "", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
  if (count < 0 || count >= 100) return FormatNumber(count, 0, true);
  if (count < 20) return units[count];
  std::string word = tens[count / 10];
  // 45 gives "Forty five"; an exact ten such as 40 stays "Forty".
  if (count % 10 != 0) word += ' ' + LowerCase(units[count % 10]);
  return word;
}

std::string RepeatText(std::string_view text, int count) {
  std::string repeated;
  if (count <= 0) return repeated;
  repeated.reserve(text.size() * static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) repeated += text;
  return repeated;
}

}  // namespace tovl
