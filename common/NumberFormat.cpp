/*
 * Derives the decimal sign and thousands separator from the environment's numeric locale on first
 * use and keeps them in a function-local optional, which SetNumberFormat may fill beforehand or
 * replace. FormatNumber rounds the scaled absolute value to a whole number, prints its digits,
 * then adds the minus, separators and decimal sign itself.
 */
#include "common/NumberFormat.h"

#include <langinfo.h>
#include <locale.h>

#include <cmath>
#include <cstdio>
#include <optional>

#include "common/Cp1252.h"

namespace tovl {

namespace {

std::optional<NumberFormat>& PinnedFormat() {
  static std::optional<NumberFormat> format;
  return format;
}

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// The digits of a whole, non-negative double, exactly as it is held.
std::string WholeDigits(double whole) {
  char buffer[400];
  // "%.0f" prints every digit of a whole double; 400 characters hold even the largest.
  std::snprintf(buffer, sizeof buffer, "%.0f", whole);
  return buffer;
}

}  // namespace

NumberFormat NumberFormatOf(std::string_view decimalPoint, std::string_view thousandsSeparator,
                            std::string_view grouping) {
  NumberFormat format;
  // A decimal point of more than one byte or outside ASCII keeps the default '.'.
  if (decimalPoint.size() == 1 && IsAscii(decimalPoint[0])) format.chrDecimalSign = decimalPoint[0];
  const bool grouped = !grouping.empty() && grouping[0] > 0 && !thousandsSeparator.empty();
  if (grouped) {
    const std::string separator = Utf8ToCp1252(thousandsSeparator);
    // A one-byte "?" counts as the separator only when the locale itself wrote "?"; anything else
    // becomes '\xA0'.
    const bool known = separator.size() == 1 && (separator != "?" || thousandsSeparator == "?");
    format.chrThousandsSeparator = known ? separator[0] : '\xA0';
  }
  return format;
}

const NumberFormat& CurrentNumberFormat() {
  std::optional<NumberFormat>& format = PinnedFormat();
  if (!format) {
    // The numeric category alone: the whole locale takes ten times as long to load.
    if (const locale_t numeric = ::newlocale(LC_NUMERIC_MASK, "", locale_t{})) {
      format =
          NumberFormatOf(::nl_langinfo_l(RADIXCHAR, numeric), ::nl_langinfo_l(THOUSEP, numeric),
                         ::nl_langinfo_l(GROUPING, numeric));
      ::freelocale(numeric);
    } else {
      format = NumberFormat{};
    }
  }
  return *format;
}

void SetNumberFormat(const NumberFormat& format) { PinnedFormat() = format; }

std::string FormatNumber(double value, int intDecimals, bool blnGrouped) {
  const NumberFormat& format = CurrentNumberFormat();
  const int decimals = intDecimals > 0 ? intDecimals : 0;
  const double rounded = std::round(std::fabs(value) * std::pow(10.0, decimals));
  std::string digits = WholeDigits(rounded);
  if (digits.size() <= static_cast<std::size_t>(decimals)) {
    // Pads so that one whole digit remains: 0.07 with 2 decimals rounds to 7, padded to "007",
    // written "0.07".
    digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
  }
  const std::size_t wholeLength = digits.size() - static_cast<std::size_t>(decimals);

  // No minus for a value that rounds to zero, so -0.004 with 2 decimals gives "0.00".
  std::string text = value < 0 && rounded != 0 ? "-" : "";
  for (std::size_t k = 0; k < wholeLength; ++k) {
    const std::size_t digitsLeft = wholeLength - k;
    // A separator goes before each digit starting a group of three counted from the right: 1234567
    // gives "1,234,567" with ','.
    if (blnGrouped && format.chrThousandsSeparator != '\0' && k > 0 && digitsLeft % 3 == 0) {
      text += format.chrThousandsSeparator;
    }
    text += digits[k];
  }
  if (decimals > 0) {
    text += format.chrDecimalSign;
    text.append(digits, wholeLength);
  }
  return text;
}

}  // namespace tovl
