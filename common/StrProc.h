#pragma once
// Small string procedures shared by every part of the program.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tovl {

// The line end of every text the program writes and shows.
inline constexpr char kCrLf[] = "\r\n";

// The decimal form of a number, with one leading blank when it is not negative (" 5", "-3").
std::string Str(std::int64_t v);

// The value of the number at the start of s: blanks, tabs and line feeds are ignored, then an
// optional sign, digits, a decimal point and more digits, and an exponent (E or D). Anything
// else ends the number; no number gives 0.
double Val(std::string_view s);

// s without its leading and trailing blanks.
std::string Trim(std::string_view s);

// The pieces of text between the separators, each trimmed; the empty ones are left out.
std::vector<std::string> SplitTrimmed(std::string_view text, std::string_view separator);

// Removes every trailing repetition of strSuffix from s.
void StripTrailing(std::string& s, std::string_view strSuffix);

// s without any blank.
std::string RemoveBlanks(std::string_view s);

// Replaces every occurrence of find in text (case-sensitive) by replacement, in one pass from
// the left: the text a replacement makes is not searched again.
std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement);

// Replaces every occurrence of find in text, compared without regard to case, by replacement.
// Matches are looked for again from the start after each replacement, so a match that a
// replacement makes out of the text around it is replaced too. A replacement that holds find
// itself would make that endless; then the replacements are made in one pass from the left.
std::string ReplaceAllNoCase(std::string_view text, std::string_view find,
                             std::string_view replacement);

}  // namespace tovl
