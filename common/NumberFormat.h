#pragma once
// The user's number format: the decimal sign and the thousands separator of the numeric
// locale. It is read from the environment once, on first use; the front end or a test may
// pin another one.
#include <string>
#include <string_view>

namespace tovl {

struct NumberFormat {
  char chrDecimalSign = '.';
  char chrThousandsSeparator = '\0';  // '\0': numbers are not grouped
};

// The format of a numeric locale, from its decimal point, thousands separator and grouping as
// the locale writes them (UTF-8 in a UTF-8 locale). Numbers are grouped by threes whenever the
// locale groups at all. The separator is its character of the code page (U+2019 is 0x92); one
// the code page lacks (a narrow no-break space) becomes the code page's no-break space.
NumberFormat NumberFormatOf(std::string_view decimalPoint, std::string_view thousandsSeparator,
                            std::string_view grouping);

// The environment's locale ("" locale), or "." and no grouping when it cannot be made.
const NumberFormat& CurrentNumberFormat();
void SetNumberFormat(const NumberFormat& format);

// value rounded half away from zero to intDecimals decimals, written with the current decimal
// sign and, when blnGrouped, the current thousands separator between groups of three digits.
std::string FormatNumber(double value, int intDecimals, bool blnGrouped);

}  // namespace tovl
