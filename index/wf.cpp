#include "index/wf.h"

#include <algorithm>

#include "common/BinarySearch.h"
#include "common/Host.h"
#include "doctext/Entities.h"
#include "index/CharClasses.h"

namespace tovl {
namespace {

constexpr std::size_t kMaxRun = 65000;

bool IsRestOneBlank(std::string_view line, std::size_t pos) {
  return pos + 1 == line.size() && line[pos] == ' ';
}

// Every "&" that a ";" follows before the next blank (or before the line's end when no blank
// follows) starts a reference: "&" through ";" becomes one blank. The scan goes on after "&".
void BlankOutReferences(std::string& line) {
  for (std::size_t amp = line.find('&'); amp != std::string::npos; amp = line.find('&', amp + 1)) {
    const std::size_t blank = line.find(' ', amp);
    const std::size_t semicolon = line.find(';', amp);
    if (semicolon != std::string::npos && (blank == std::string::npos || semicolon < blank)) {
      line.replace(amp, semicolon - amp + 1, 1, ' ');
    }
  }
}

}  // namespace

void PrepareLine(std::string& line) {
  std::erase(line, '\b');
  std::string::size_type out = 0;
  for (std::string::size_type i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == '\r' && i + 1 < line.size() && line[i + 1] == '\n') ++i;  // CR LF counts as one
    if (c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == '\xA0') c = ' ';
    line[out++] = c;
  }
  line.resize(out);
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
    strMarkupStart_.clear(), strMarkupEnd_.clear();
  }
}

void WordExtractor::SetCommonWords(std::vector<std::string> strCommonWords) {
  strCommonWords_ = std::move(strCommonWords);
  strCommonWords_.insert(strCommonWords_.begin(), std::string());
  blnCommonWordSeen_.assign(strCommonWords_.size(), false);
}

void WordExtractor::StartFile() {
  std::fill(blnCommonWordSeen_.begin(), blnCommonWordSeen_.end(), false);
  blnInMarkup_ = false;
}

bool WordExtractor::IsCommonWordRepeat(std::string_view word) {
  const auto count = static_cast<std::int32_t>(strCommonWords_.size()) - 1;
  std::int32_t position = 0;
  if (count <= 0 || !BinarySearchStrings(word, strCommonWords_, count, position, 1)) return false;
  if (blnCommonWordSeen_[position]) return true;
  blnCommonWordSeen_[position] = true;
  return false;
}

bool WordExtractor::SkipMarkup(std::string_view line, std::size_t& pos) {
  if (strMarkupStart_.empty()) return true;
  if (!blnInMarkup_ && line.substr(pos).starts_with(strMarkupStart_)) blnInMarkup_ = true;
  while (blnInMarkup_) {
    const std::size_t end = line.find(strMarkupEnd_, pos);
    if (end == std::string_view::npos) return false;  // the tag goes on in the next line
    pos = end + strMarkupEnd_.size();
    if (pos >= line.size() || IsRestOneBlank(line, pos)) {
      blnInMarkup_ = false;
      return false;
    }
    blnInMarkup_ = line.substr(pos).starts_with(strMarkupStart_);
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
    if (IsWordChar(text[pos], true)) {
      const std::size_t limit = std::min(text.size(), pos + kMaxRun);
      std::size_t end = pos + 1;
      while (end < limit && IsWordChar(text[end], true)) ++end;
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
