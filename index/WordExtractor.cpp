#include "index/WordExtractor.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/CharClasses.h"
#include "doctext/Entities.h"

namespace tovl {
namespace {

constexpr std::size_t kMaxRun = 65000;

bool StartsWithAt(std::string_view line, std::size_t pos, std::string_view marker) {
  return line[pos] == marker[0] && (marker.size() == 1 || line.substr(pos).starts_with(marker));
}

std::size_t FindMarker(std::string_view line, std::string_view marker, std::size_t pos) {
  return marker.size() == 1 ? line.find(marker[0], pos) : line.find(marker, pos);
}

bool IsRestOneBlank(std::string_view line, std::size_t pos) {
  return pos + 1 == line.size() && line[pos] == ' ';
}

// Every "&" that a ";" follows before the next blank (or before the line's end when no blank
// follows) starts a reference: "&" through ";" becomes one blank. The scan goes on after "&".
// The text between one "&" and the next is moved down in one piece.
void BlankOutReferences(std::string& line) {
  std::size_t in = line.find('&');
  if (in == std::string::npos) return;
  std::size_t out = in;
  std::size_t semicolon = 0, blank = 0;  // the next of each at or after the scan, once searched
  bool searched = false;
  for (;;) {  // line[in] is an "&"
    if (!searched || semicolon < in) semicolon = line.find(';', in);
    if (!searched || blank < in) blank = line.find(' ', in);
    searched = true;
    if (semicolon != std::string::npos && semicolon < blank) {
      line[out++] = ' ';
      in = semicolon + 1;
    } else {
      line[out++] = '&';
      ++in;
    }
    const std::size_t next = std::min(line.find('&', in), line.size());
    std::memmove(line.data() + out, line.data() + in, next - in);
    out += next - in;
    in = next;
    if (in == line.size()) break;
  }
  line.resize(out);
}

// Tabs, line ends, form feeds and no-break spaces become blanks.
constexpr std::array<bool, 256> kBlanked = [] {
  std::array<bool, 256> blanked{};
  for (const unsigned char c : {'\t', '\n', '\f', '\r', '\xA0'}) blanked[c] = true;
  return blanked;
}();

// Backspaces removed, CR LF made one blank, the other characters of kBlanked made blanks.
void BlankControls(std::string& line) {
  std::string::size_type out = 0;
  for (std::string::size_type i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == '\b') continue;
    if (c == '\r') {  // CR LF counts as one, backspaces between them being gone
      std::string::size_type next = i + 1;
      while (next < line.size() && line[next] == '\b') ++next;
      if (next < line.size() && line[next] == '\n') i = next;
    }
    line[out++] = kBlanked[static_cast<unsigned char>(c)] ? ' ' : c;
  }
  line.resize(out);
}

// What one character of the text becomes in LowerCaseAndPrepare's single pass, and whether it
// needs more than that pass: a backspace or a CR (the plain preparation), an "&" (references).
struct PreparedChar {
  std::array<char, 256> to{};
  std::array<unsigned char, 256> needs{};
  static constexpr unsigned char kControls = 1, kReference = 2;
};

const PreparedChar& PreparedChars() {
  static const PreparedChar table = [] {
    PreparedChar t;
    for (int c = 0; c < 256; ++c) {
      const char lower = LowerCaseChar(static_cast<char>(c));
      t.to[c] = kBlanked[static_cast<unsigned char>(lower)] ? ' ' : lower;
      t.needs[c] = lower == '\b' || lower == '\r' ? PreparedChar::kControls
                   : lower == '&'                 ? PreparedChar::kReference
                                                  : 0;
    }
    return t;
  }();
  return table;
}

void DecodeReferences(std::string& line) {
  DecodeHtmlEntities(line);
  BlankOutReferences(line);
}

// Sixteen characters side by side; a comparison gives a lane of all ones where it holds.
using Chars16 = unsigned char __attribute__((vector_size(16)));

bool AnyLane(Chars16 lanes) {
  std::uint64_t halves[2];
  std::memcpy(halves, &lanes, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

// What the table gives for sixteen ASCII characters none of which is an "&", a backspace or a
// CR: A-Z lowered, tab, LF and form feed blanked. False, and nothing written, for others.
bool PrepareSixteen(const char* in, char* out) {
  Chars16 v;
  std::memcpy(&v, in, sizeof v);
  const auto special = (Chars16)((v >= 0x80) | (v == '&') | (v == '\b') | (v == '\r'));
  if (AnyLane(special)) return false;
  const auto upper = (Chars16)((v >= 'A') & (v <= 'Z'));
  const auto blank = (Chars16)((v == '\t') | (v == '\n') | (v == '\f'));
  const Chars16 lowered = v + (upper & 32);
  const Chars16 prepared = (lowered & ~blank) | (blank & ' ');
  std::memcpy(out, &prepared, sizeof prepared);
  return true;
}

// HasRunOf(word, 4); for a word of at most eight characters worked out on its head at once:
// a run of four is three neighbouring pairs of equal characters.
bool HasRunOfFour(const WordKey& word) {
  const std::size_t n = word.text.size();
  if (n < 4) return false;
  if (n > 8) return HasRunOf(word.text, 4);
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full, kHigh = 0x8080808080808080ull;
  const std::uint64_t pairs = word.head ^ (word.head >> 8);  // byte i: character i against i + 1
  const std::uint64_t equal = ~(((pairs & kLow7) + kLow7) | pairs) & kHigh;  // zero bytes
  const std::uint64_t runs = equal & (equal >> 8) & (equal >> 16);  // byte i: pairs i to i + 2
  return (runs & ((std::uint64_t{1} << (8 * (n - 3))) - 1)) != 0;
}

}  // namespace

void LowerCaseAndPrepare(std::string_view text, std::string& prepared) {
  const PreparedChar& table = PreparedChars();
  prepared.resize(text.size() + 1);
  prepared[0] = ' ';
  char* out = prepared.data() + 1;
  unsigned char needs = 0;
  const auto byTable = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      out[i] = table.to[c];
      needs |= table.needs[c];
    }
  };
  std::size_t i = 0;
  for (; i + 16 <= text.size(); i += 16) {
    if (!PrepareSixteen(text.data() + i, out + i)) byTable(i, i + 16);
  }
  byTable(i, text.size());
  if (needs & PreparedChar::kControls) {
    prepared.assign(1, ' ');
    prepared += text;
    LowerCaseInPlace(prepared);
    PrepareLine(prepared);
  } else if (needs & PreparedChar::kReference) {
    DecodeReferences(prepared);
  }
}

void PrepareLine(std::string& line) {
  if (line.find('\b') == std::string::npos && line.find('\r') == std::string::npos) {
    for (char& c : line) {
      if (kBlanked[static_cast<unsigned char>(c)]) c = ' ';
    }
  } else {
    BlankControls(line);
  }
  if (line.find('&') != std::string::npos) DecodeReferences(line);
}

void WordExtractor::SetTagMarkers(std::string_view type) {
  if (type == "HTML") {
    strMarkupStart_ = "<", strMarkupEnd_ = ">";
  } else if (type == "C") {
    strMarkupStart_ = "/*", strMarkupEnd_ = "*/";
  } else {
    strMarkupStart_ = strMarkupEnd_ = {};
  }
  markupFirst_ = strMarkupStart_.empty() ? kNoMarkup : strMarkupStart_[0];
  isPlainChar_ = PlainCharTable(strMarkupStart_);
}

void WordExtractor::SetCommonWords(const std::vector<std::string>& commonWords) {
  strCommonWords_.Clear(commonWords.size());
  bool isNew = false;
  longestCommonWord_ = 0;
  commonFilter_.reset();
  for (const std::string& word : commonWords) {
    const WordKey key(word);
    strCommonWords_.Add(key, isNew);
    longestCommonWord_ = std::max(longestCommonWord_, word.size());
    commonFilter_.set(CommonFilterBit(key));
  }
  blnCommonWordSeen_.assign(strCommonWords_.size() + 1, false);
}

void WordExtractor::StartFile() {
  std::fill(blnCommonWordSeen_.begin(), blnCommonWordSeen_.end(), false);
  blnInMarkup_ = false;
}

std::array<bool, 256> WordExtractor::WordCharTable() {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = IsWordChar(static_cast<char>(c), true);
  return table;
}

std::array<bool, 256> WordExtractor::PlainCharTable(std::string_view markupStart) {
  std::array<bool, 256> table = WordCharTable();
  for (bool& plain : table) plain = !plain;
  if (!markupStart.empty()) table[static_cast<unsigned char>(markupStart[0])] = false;
  return table;
}

std::size_t WordExtractor::CommonFilterBit(const WordKey& word) {
  // From the first eight characters and the length alone, one multiplication away.
  return static_cast<std::size_t>(((word.head ^ word.text.size()) * 0x9e3779b97f4a7c15ull) >> 52) %
         kCommonFilterBits;
}

bool WordExtractor::IsCommonWordRepeat(const WordKey& word) {
  const std::int32_t number = strCommonWords_.Find(word);
  if (number == 0) return false;
  const bool seen = blnCommonWordSeen_[number];
  blnCommonWordSeen_[number] = true;
  return seen;
}

bool WordExtractor::SkipMarkup(std::string_view line, std::size_t& pos) {
  if (strMarkupStart_.empty()) return true;
  if (!blnInMarkup_ && StartsWithAt(line, pos, strMarkupStart_)) blnInMarkup_ = true;
  while (blnInMarkup_) {
    const std::size_t end = FindMarker(line, strMarkupEnd_, pos);
    if (end == std::string_view::npos) return false;  // the tag goes on in the next line
    pos = end + strMarkupEnd_.size();
    if (pos >= line.size() || IsRestOneBlank(line, pos)) {
      blnInMarkup_ = false;
      return false;
    }
    blnInMarkup_ = StartsWithAt(line, pos, strMarkupStart_);
  }
  return true;
}

void WordExtractor::TokenizeLine(std::string& line, const WordSink& sink) {
  PrepareLine(line);
  TokenizePreparedLine(line, sink);
}

void WordExtractor::TokenizePreparedLine(std::string_view text, const WordSink& sink) {
  // Events are let through once per scanning step. The steps are counted and let through
  // before each word goes to the sink, which is where a stop takes effect, and at the end.
  std::uint64_t steps = 0;
  const auto letEventsThrough = [&] {
    if (pace_ != nullptr) pace_->DoEvents(steps);
    steps = 0;
  };
  const std::size_t lastChar = text.size() - 1;  // never examined as the start of anything
  std::size_t pos = 0;                           // 0-based
  while (pos + 1 < text.size()) {
    ++steps;
    if ((blnInMarkup_ || text[pos] == markupFirst_) && !SkipMarkup(text, pos)) break;
    if (isWordChar_[static_cast<unsigned char>(text[pos])]) {
      const std::size_t limit = std::min(text.size(), pos + kMaxRun);
      std::size_t end = pos + 1;
      while (end < limit && isWordChar_[static_cast<unsigned char>(text[end])]) ++end;
      const std::string_view word = text.substr(pos, end - pos);
      pos = end;
      if (word.size() > intMaxWordLength) continue;
      const WordKey key(word);
      if (!(MayBeCommonWord(key) && IsCommonWordRepeat(key)) && !HasRunOfFour(key)) {
        letEventsThrough();
        if (!sink(key)) return;
      }
    } else {
      ++pos;
      if (IsRestOneBlank(text, pos)) break;
      // The plain characters that follow, one step each.
      const std::size_t start = pos;
      while (pos < lastChar && isPlainChar_[static_cast<unsigned char>(text[pos])]) ++pos;
      steps += pos - start;
    }
  }
  letEventsThrough();
}

}  // namespace tovl
