#include "search/BlockText.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "common/CharClasses.h"
#include "doctext/Entities.h"
#include "doctext/Utf8Repair.h"

namespace tovl {
namespace {

// An entity this short ("&amp;", "&quot;") is blanked in the match text as a whole.
constexpr std::size_t kMaxEntitySpan = 5;

// What each character becomes in the match text: a letter or digit lower-cased, anything else a
// blank. Built from the shared letter table and case folding.
const std::array<char, 256> kMatchChar = [] {
  std::string all(256, '\0');
  for (int c = 0; c < 256; ++c) all[c] = static_cast<char>(c);
  const std::string folded = LowerCase(LettersOnly(all, true));
  std::array<char, 256> table{};
  std::copy(folded.begin(), folded.end(), table.begin());
  return table;
}();

unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

// Outside tags these are changed: "<", ">" and the control characters.
const std::array<bool, 256> kSpecialOutsideTags = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c <= 31; ++c) table[c] = true;
  table['<'] = table['>'] = true;
  return table;
}();

// kMatchChar for ASCII in arithmetic the compiler turns into vector code.
char AsciiMatchChar(unsigned char c) {
  const unsigned char lower = c | 0x20;
  const bool letter = static_cast<unsigned char>(lower - 'a') < 26;
  const bool digit = static_cast<unsigned char>(c - '0') < 10;
  return static_cast<char>(letter ? lower : digit ? c : ' ');
}

// Builds the match characters of n display characters.
void MapToMatchChars(const char* display, char* match, std::size_t n) {
  unsigned char high = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const auto c = Byte(display[i]);
    high |= c;
    match[i] = AsciiMatchChar(c);
  }
  if (high < 0x80) return;
  for (std::size_t i = 0; i < n; ++i) {
    if (Byte(display[i]) >= 0x80) match[i] = kMatchChar[Byte(display[i])];
  }
}

}  // namespace

void BlankMarkup(char* bytes, std::size_t count) {
  int depth = 0;
  for (std::size_t i = 0; i < count;) {
    if (depth == 0) {
      while (i < count && !kSpecialOutsideTags[Byte(bytes[i])]) ++i;
      if (i == count) break;
      const char c = bytes[i];
      if (c == '<') ++depth;
      bytes[i++] = c == '\r' ? '/' : ' ';
      continue;
    }
    // Inside a tag everything is blanked up to the ">" that closes it; a "<" there nests.
    for (; i < count && bytes[i] != '>'; ++i) {
      depth += bytes[i] == '<';
      bytes[i] = ' ';
    }
    if (i == count) break;
    bytes[i++] = ' ';
    --depth;
  }
}

void BlockText::Prepare(std::string_view blankedBytes) {
  strDisplayText.assign(blankedBytes);
  RepairUtf8Latin(strDisplayText);
  RepairUtf8Punctuation(strDisplayText);
  lngLength = static_cast<std::int32_t>(strDisplayText.size());
  DecodeHtmlEntities(strDisplayText);

  const std::size_t n = strDisplayText.size();
  strMatchText.resize(n);
  const char* display = strDisplayText.data();
  char* match = strMatchText.data();
  MapToMatchChars(display, match, n);
  // Short entities left after decoding are blanked whole, so that their names are no words.
  for (std::size_t amp = strDisplayText.find('&'); amp != std::string::npos;
       amp = strDisplayText.find('&', amp + 1)) {
    const std::size_t last = std::min(n - 1, amp + kMaxEntitySpan);
    const void* semicolon = std::memchr(display + amp + 1, ';', last - amp);
    if (semicolon == nullptr) continue;
    const std::size_t end = static_cast<std::size_t>(static_cast<const char*>(semicolon) - display);
    std::fill(match + amp, match + end + 1, ' ');
  }
}

std::size_t FindWholeWord(std::string_view text, std::string_view word, std::size_t from) {
  if (word.empty()) return std::string_view::npos;
  for (std::size_t p = text.find(word, from); p != std::string_view::npos;
       p = text.find(word, p + 1)) {
    const bool letterBefore = p > 0 && IsWordChar(text[p - 1], false);
    const bool letterAfter =
        p + word.size() < text.size() && IsWordChar(text[p + word.size()], false);
    if (!letterBefore && !letterAfter) return p;
  }
  return std::string_view::npos;
}

}  // namespace tovl
