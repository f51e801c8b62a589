#include "index/wf.h"

#include <algorithm>

#include "common/Host.h"
#include "doctext/Entities.h"
#include "index/CharClasses.h"

namespace tovl {
namespace {

constexpr std::size_t kMaxRun = 65000;

bool StartsWithAt(std::string_view line, std::size_t pos, std::string_view marker) {
  return line[pos] == marker[0] && line.substr(pos).starts_with(marker);
}

bool IsRestOneBlank(std::string_view line, std::size_t pos) {
  return pos + 1 == line.size() && line[pos] == ' ';
}

// Every "&" that a ";" follows before the next blank (or before the line's end when no blank
// follows) starts a reference: "&" through ";" becomes one blank. The scan goes on after "&".
void BlankOutReferences(std::string& line) {
  std::size_t out = line.find('&');
  if (out == std::string::npos) return;
  std::size_t semicolon = 0, blank = 0;  // the next of each at or after the scan, once searched
  bool searched = false;
  for (std::size_t in = out; in < line.size();) {
    if (line[in] == '&') {
      if (!searched || semicolon < in) semicolon = line.find(';', in);
      if (!searched || blank < in) blank = line.find(' ', in);
      searched = true;
      if (semicolon != std::string::npos && semicolon < blank) {
        line[out++] = ' ';
        in = semicolon + 1;
        continue;
      }
    }
    line[out++] = line[in++];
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

}  // namespace

void PrepareLine(std::string& line) {
  if (line.find_first_of("\b\r") == std::string::npos) {
    for (char& c : line) {
      if (kBlanked[static_cast<unsigned char>(c)]) c = ' ';
    }
  } else {
    BlankControls(line);
  }
  if (line.find('&') == std::string::npos) return;
  DecodeHtmlEntities(line);
  BlankOutReferences(line);
}

void WordExtractor::SetTagMarkers(std::string_view type) {
  if (type == "HTML") {
    strMarkupStart_ = "<", strMarkupEnd_ = ">";
  } else if (type == "C") {
    strMarkupStart_ = "/*", strMarkupEnd_ = "*/";
  } else {
    strMarkupStart_ = strMarkupEnd_ = {};
  }
}

void WordExtractor::SetCommonWords(std::vector<std::string> strCommonWords) {
  strCommonWords_.Clear(strCommonWords.size());
  bool isNew = false;
  for (const std::string& word : strCommonWords) strCommonWords_.Add(word, isNew);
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

bool WordExtractor::IsCommonWordRepeat(std::string_view word) {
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
    const std::size_t end = line.find(strMarkupEnd_, pos);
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
  const std::string_view text = line;
  std::size_t pos = 0;  // 0-based: the scan never starts at the line's last character
  while (pos + 1 < text.size()) {
    DoEvents();
    if (!SkipMarkup(text, pos)) return;
    if (isWordChar_[static_cast<unsigned char>(text[pos])]) {
      const std::size_t limit = std::min(text.size(), pos + kMaxRun);
      std::size_t end = pos + 1;
      while (end < limit && isWordChar_[static_cast<unsigned char>(text[end])]) ++end;
      const std::string_view word = text.substr(pos, end - pos);
      pos = end;
      if (word.size() <= intMaxWordLength && !IsCommonWordRepeat(word) && !HasRunOf(word, 4) &&
          !sink(word)) {
        return;
      }
    } else {
      ++pos;
      if (IsRestOneBlank(text, pos)) return;
    }
  }
}

}  // namespace tovl
