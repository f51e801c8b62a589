/*
 * Shared string helpers: number formatting and lenient number parsing, blank trimming, suffix
 * stripping, splitting, and literal or case-blind replacement. Each one takes views and returns a
 * new string or edits one the caller owns, so none keeps a reference to its input.
 */
#include "common/StrProc.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/CharClasses.h"

namespace tovl {

std::string Str(std::int64_t v) {
  std::string text = v < 0 ? std::string() : std::string(1, ' ');
  text += std::to_string(v);
  return text;
}

double Val(std::string_view s) {
  // Blanks, tabs and line feeds are dropped anywhere in s, not only at its start, so "1 2" reads
  // as 12.
  std::string number;
  for (const char c : s) {
    if (c != ' ' && c != '\t' && c != '\n') number += c;
  }
  std::size_t pos = 0;
  // digits moves pos over a run of decimal digits and returns how many it passed.
  const auto digits = [&] {
    const std::size_t start = pos;
    while (pos < number.size() && number[pos] >= '0' && number[pos] <= '9') ++pos;
    return pos - start;
  };
  const auto sign = [&] {
    if (pos < number.size() && (number[pos] == '+' || number[pos] == '-')) ++pos;
  };
  sign();
  std::size_t mantissaDigits = digits();
  if (pos < number.size() && number[pos] == '.') {
    ++pos;
    mantissaDigits += digits();
  }
  // With no digit in the mantissa, as in ".", "+" or "E5", there is no number.
  if (mantissaDigits == 0) return 0;
  // end is where from_chars stops reading. An exponent moves it only when at least one exponent
  // digit follows, so "2E" and "2E+" both read as 2.
  std::size_t end = pos;
  if (pos < number.size() && std::string_view("EeDd").find(number[pos]) != std::string_view::npos) {
    // D is rewritten as e because from_chars knows only e or E, so "1.5D2" gives 150.
    number[pos] = 'e';
    ++pos;
    sign();
    if (digits() > 0) end = pos;
  }
  double value = 0;
  // from_chars does not accept a leading '+', so that sign is skipped; a '-' is left for
  // from_chars to read.
  const char* first = number.data() + (number[0] == '+' ? 1 : 0);
  std::from_chars(first, number.data() + end, value);
  // On overflow from_chars leaves value untouched, so "1E999" gives 0.
  return std::isfinite(value) ? value : 0;
}

std::string Trim(std::string_view s) {
  // Only spaces are trimmed, not tabs; an empty or all-blank s gives "".
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

void StripTrailing(std::string& s, std::string_view strSuffix) {
  // An empty suffix would loop forever, since every string ends with it.
  if (strSuffix.empty()) return;
  while (s.ends_with(strSuffix)) s.resize(s.size() - strSuffix.size());
}

std::string RemoveBlanks(std::string_view s) {
  std::string out(s);
  std::erase(out, ' ');
  return out;
}

std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement) {
  // An empty find would match at every position, so the text is returned unchanged.
  if (find.empty()) return std::string(text);
  std::string result;
  result.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(find, from)) != std::string_view::npos;) {
    result.append(text.substr(from, at - from)).append(replacement);
    // The search resumes after the match, so replacement text is never searched again:
    // ReplaceAll("aa", "a", "aa") gives "aaaa".
    from = at + find.size();
  }
  result.append(text.substr(from));
  return result;
}

std::string ReplaceAllNoCase(std::string_view text, std::string_view find,
                             std::string_view replacement) {
  std::string result(text);
  if (find.empty()) return result;
  // Matches are found in an upper-cased shadow of result, which is edited at the same positions in
  // step with result.
  const std::string upperFind = UpperCase(find);
  const std::string upperReplacement = UpperCase(replacement);
  // When the replacement contains find, searching again would match inside each new replacement
  // without end, so the search moves past each replacement instead.
  const bool onePass = upperReplacement.find(upperFind) != std::string::npos;
  std::string upper = UpperCase(result);
  // A search from the start after a replacement finds nothing in the unchanged text before
  // it, except a match that overlaps the replacement's start: resume find's length - 1 before.
  std::size_t from = 0;
  for (std::size_t at; (at = upper.find(upperFind, from)) != std::string::npos;) {
    result.replace(at, find.size(), replacement);
    upper.replace(at, find.size(), upperReplacement);
    // Removing "ab" from "aabb": the match at 1 leaves "ab", the search resumes at 0 and removes
    // that too, giving "".
    from = onePass ? at + replacement.size() : at - std::min(at, find.size() - 1);
  }
  return result;
}

std::vector<std::string> SplitTrimmed(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  // The <= lets a trailing separator give one last, empty piece, which is then dropped. Empty text
  // gives no pieces.
  while (start <= text.size()) {
    std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    std::string piece = Trim(text.substr(start, end - start));
    if (!piece.empty()) pieces.push_back(std::move(piece));
    start = end + separator.size();
  }
  return pieces;
}

}  // namespace tovl
