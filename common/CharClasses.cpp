/*
 * Handles single-byte text byte by byte: case mapping, accent folding, letter tests, splitting
 * into words and shortening paths. The string constants are parallel tables read by position.
 * While compiling, they are turned into 256-entry maps and sets indexed by the unsigned byte
 * value, and every public function looks bytes up in those tables.
 */
#include "common/CharClasses.h"

#include <array>

#include "common/Cp1252.h"

namespace tovl {

constexpr std::string_view strCapitalLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ\x8A\x8C\x9F\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC"
    "\xCD\xCE\xCF\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD8\xD9\xDA\xDB\xDC\xDD\xDE";
constexpr std::string_view strSmallLetters =
    "abcdefghijklmnopqrstuvwxyz\x9A\x9C\xFF\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC"
    "\xED\xEE\xEF\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xDF";
constexpr std::string_view strLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ\x8A\x8C\x9F\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC"
    "\xCD\xCE\xCF\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD8\xD9\xDA\xDB\xDC\xDD\xDE"
    "abcdefghijklmnopqrstuvwxyz\x9A\x9C\xFF\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC"
    "\xED\xEE\xEF\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xDF";
constexpr std::string_view strAccentedCapitals =
    "\x8A\x9F\xC0\xC1\xC2\xC3\xC4\xC5\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD0\xD1\xD2\xD3\xD4"
    "\xD5\xD6\xD8\xD9\xDA\xDB\xDC\xDD";
constexpr std::string_view strAccentedSmall =
    "\x9A\xFF\xE0\xE1\xE2\xE3\xE4\xE5\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF0\xF1\xF2\xF3\xF4"
    "\xF5\xF6\xF8\xF9\xFA\xFB\xFC\xFD";
constexpr std::string_view strAccentedLetters =
    "\x8A\x9F\xC0\xC1\xC2\xC3\xC4\xC5\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD0\xD1\xD2\xD3\xD4"
    "\xD5\xD6\xD8\xD9\xDA\xDB\xDC\xDD"
    "\x9A\xFF\xE0\xE1\xE2\xE3\xE4\xE5\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF1\xF2\xF3\xF4"
    "\xF5\xF6\xF8\xF9\xFA\xFB\xFC\xFD";
constexpr std::string_view strUnaccentedLetters =
    "SYAAAAAACEEEEIIIIDNOOOOOOUUUUYsyaaaaaaceeeeiiiinoooooouuuuy";
// The byte at position i of strLigatureLetters is spelled by the two characters at positions 2i
// and 2i+1 of strLigatureSpellings.
constexpr std::string_view strLigatureLetters = "\x8C\xC4\xC6\xD6\xDC\xE4\xE6\xF6\xFC\xDF";
constexpr std::string_view strLigatureSpellings = "OeAeAeOeUeaeaeoeuess";

namespace {

using ByteMap = std::array<unsigned char, 256>;
using ByteSet = std::array<bool, 256>;

// Turns a char into its unsigned value, so bytes from 0x80 up index entries 128 to 255 rather than
// a negative position.
constexpr unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

constexpr ByteMap Identity() {
  ByteMap map{};
  for (int c = 0; c < 256; ++c) map[c] = static_cast<unsigned char>(c);
  return map;
}

// The system's own case mapping of the code page (the simple Unicode mapping of each
// character, kept only where the other case exists in the code page: ß and µ stay as they
// are), overlaid with the accented-letter table.
constexpr ByteMap MakeCaseMap(bool toLower) {
  ByteMap map = Identity();
  const auto pair = [&](int upper, int lower) {
    if (toLower) map[upper] = static_cast<unsigned char>(lower);
    else map[lower] = static_cast<unsigned char>(upper);
  };
  for (int c = 'A'; c <= 'Z'; ++c) pair(c, c + 32);
  for (int c = 0xC0; c <= 0xDE; ++c) {
    if (c != 0xD7) pair(c, c + 32);
  }
  pair(0x8A, 0x9A);  // Š š
  pair(0x8C, 0x9C);  // Œ œ
  pair(0x8E, 0x9E);  // Ž ž
  // These tables are written last, so they override any pair set above for the same byte.
  const std::string_view from = toLower ? strAccentedCapitals : strAccentedSmall;
  const std::string_view to = toLower ? strAccentedSmall : strAccentedCapitals;
  for (std::size_t i = 0; i < from.size(); ++i) map[Byte(from[i])] = Byte(to[i]);
  return map;
}

constexpr ByteMap MakeAccentMap() {
  ByteMap map = Identity();
  for (std::size_t i = 0; i < strAccentedLetters.size(); ++i) {
    map[Byte(strAccentedLetters[i])] = Byte(strUnaccentedLetters[i]);
  }
  return map;
}

constexpr ByteSet MakeSet(std::string_view members, std::string_view moreMembers = {}) {
  ByteSet set{};
  for (const char c : members) set[Byte(c)] = true;
  for (const char c : moreMembers) set[Byte(c)] = true;
  return set;
}

// Built from numeric ranges rather than from strLetters, so this set and kLetter can differ; 215
// and 247 are left out.
constexpr ByteSet MakeWordCharSet() {
  ByteSet set{};
  for (int c = 0; c < 256; ++c) {
    set[c] = (c >= 65 && c <= 90) || (c >= 97 && c <= 122) || (c >= 192 && c <= 214) ||
             (c >= 216 && c <= 246) || c >= 248;
  }
  return set;
}

// Built while compiling, so that tables elsewhere built from them at start-up find them ready.
constexpr ByteMap kLower = MakeCaseMap(true);
constexpr ByteMap kUpper = MakeCaseMap(false);
constexpr ByteMap kUnaccented = MakeAccentMap();
constexpr ByteSet kWordLetter = MakeWordCharSet();
constexpr ByteSet kLetter = MakeSet(strLetters);
constexpr ByteSet kLetterOrDigit = MakeSet(strLetters, "0123456789");

void MapBytesInPlace(std::string& s, const ByteMap& map) {
  for (char& c : s) c = static_cast<char>(map[Byte(c)]);
}

std::string MapBytes(std::string_view s, const ByteMap& map) {
  std::string out(s);
  MapBytesInPlace(out, map);
  return out;
}

}  // namespace

// Uses the range-based set rather than kLetter. Digits count only with blnDigits, and any byte of
// strExtra counts too, none when strExtra is empty.
bool IsWordChar(char ch, bool blnDigits, std::string_view strExtra) {
  return kWordLetter[Byte(ch)] || (blnDigits && ch >= '0' && ch <= '9') ||
         strExtra.find(ch) != std::string_view::npos;
}

std::string LowerCase(std::string_view s) { return MapBytes(s, kLower); }

char LowerCaseChar(char c) { return static_cast<char>(kLower[Byte(c)]); }

void LowerCaseInPlace(std::string& s) { MapBytesInPlace(s, kLower); }

std::string UpperCase(std::string_view s) { return MapBytes(s, kUpper); }

// Ligature bytes are checked before the accent map, so each expands to two letters. Every other
// byte maps one to one, so the result is never shorter than the input.
std::string FoldAccents(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 8);
  for (const char c : s) {
    const std::size_t ligature = strLigatureLetters.find(c);
    if (ligature != std::string_view::npos) {
      out += strLigatureSpellings.substr(2 * ligature, 2);
    } else {
      out += static_cast<char>(kUnaccented[Byte(c)]);
    }
  }
  return out;
}

std::string LettersOnly(std::string_view s, bool blnDigits) {
  const ByteSet& kept = blnDigits ? kLetterOrDigit : kLetter;
  std::string out(s);
  for (char& c : out) {
    if (!kept[Byte(c)]) c = ' ';
  }
  return out;
}

bool IsAllLetters(std::string_view s, std::string_view strExtra) {
  for (const char c : s) {
    if (!kLetter[Byte(c)] && strExtra.find(c) == std::string_view::npos) return false;
  }
  return true;
}

int SplitIntoWords(std::string_view s, std::vector<std::string>& words, WordCase intCase,
                   std::string_view strJoiner, std::string_view strPrefix, bool blnDigits) {
  const ByteSet& wordChar = blnDigits ? kLetterOrDigit : kLetter;
  std::string wrapped;
  wrapped.reserve(s.size() + 2);
  // A 0 byte at each end is never a word character, so the scans below stop without bounds checks
  // and a run never starts at position 0.
  wrapped += '\0';
  wrapped += s;
  wrapped += '\0';
  const auto isWordChar = [&](std::size_t pos) { return wordChar[Byte(wrapped[pos])]; };
  const bool usePrefix = !strPrefix.empty() && strPrefix != " ";

  // Element 0 is an empty placeholder so that words are numbered from 1; the return value is their
  // count.
  words.assign(1, std::string());
  std::size_t pos = 0;
  while (true) {
    while (pos < wrapped.size() && !isWordChar(pos)) ++pos;
    if (pos == wrapped.size()) break;
    const std::size_t start = pos;
    while (isWordChar(pos)) ++pos;  // the closing character 0 ends every run
    // A joiner right after a run is kept on the word: with joiner "-", "co-op" gives "co-" and
    // "op". Since the compared text is one byte, only a one-character joiner can match.
    if (std::string_view(wrapped).substr(pos, 1) == strJoiner) ++pos;
    std::string word = wrapped.substr(start, pos - start);
    // A prefix byte just before the run is put in front of the word: with prefix "#", "#tag" gives
    // "#tag". An empty or blank prefix is ignored.
    if (usePrefix && start > 0 && std::string_view(wrapped).substr(start - 1, 1) == strPrefix) {
      word.insert(word.begin(), wrapped[start - 1]);
    }
    if (intCase == WordCase::Lower) word = LowerCase(word);
    else if (intCase == WordCase::Upper) word = UpperCase(word);
    words.push_back(std::move(word));
  }
  return static_cast<int>(words.size()) - 1;
}

bool HasRunOf(std::string_view s, int n) {
  if (n <= 0 || s.size() < static_cast<std::size_t>(n)) return false;
  int run = 1;
  // Counts consecutive equal bytes and stops once n is reached: "abbb" with n = 3 counts 1, 2, 3
  // and returns true.
  for (std::size_t i = 1; i < s.size() && run < n; ++i) run = s[i] == s[i - 1] ? run + 1 : 1;
  return run >= n;
}

std::string ShortenPath(std::string_view path, int intMaxLength, bool& blnShortened) {
  std::vector<std::size_t> starts;  // where each character of the path begins
  // DecodeUtf8 moves i past one character, so starts holds the byte offset of each character and
  // its size is the character count.
  for (std::size_t i = 0; i < path.size(); DecodeUtf8(path, i)) starts.push_back(i);
  // This applies only to limits above 9. The first 3 characters, "..." and the last intMaxLength -
  // 6 characters make exactly intMaxLength, so a 20-character path with limit 10 keeps 3 + 3 + 4.
  // blnShortened is set only here and is otherwise left as it was.
  if (intMaxLength > 9 && static_cast<std::size_t>(intMaxLength) < starts.size()) {
    blnShortened = true;
    std::string out(path.substr(0, starts[3]));
    out += "...";
    out += path.substr(starts[starts.size() - std::size_t(intMaxLength - 6)]);
    return out;
  }
  return std::string(path);
}

}  // namespace tovl
