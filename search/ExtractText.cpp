#include "search/ExtractText.h"

#include <algorithm>

#include "common/CharClasses.h"
#include "common/StrProc.h"
#include "search/BlockText.h"

namespace tovl {
namespace {

constexpr std::string_view kBoldStart = "<b>";
constexpr std::string_view kBoldEnd = "</b>";

// Every run of blanks becomes one blank.
void SingleBlanks(std::string& s) {
  s.erase(std::unique(s.begin(), s.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
          s.end());
}

// "/ / " becomes "/ " until none is left: an empty line says no more than a line end.
void SingleLineEnds(std::string& s) {
  while (s.find("/ / ") != std::string::npos) s = ReplaceAll(s, "/ / ", "/ ");
}

// 1-based position of a character, 0 when absent.
std::size_t Position(std::size_t index) { return index == std::string::npos ? 0 : index + 1; }

// Drops a word cut at the start (a blank in the first quarter, before the search word) and a
// word cut at the end (a blank in the last quarter, after the search word's first place).
void DropCutWords(std::string& extract, std::string_view word) {
  const std::size_t e = Position(LowerCase(extract).find(word));
  const std::size_t firstBlank = Position(extract.find(' '));
  if (static_cast<double>(firstBlank) < static_cast<double>(extract.size()) / 4 && firstBlank < e) {
    extract.erase(0, firstBlank);
  }
  const std::size_t lastBlank = Position(extract.rfind(' '));
  if (static_cast<double>(lastBlank) > 3.0 * static_cast<double>(extract.size()) / 4 &&
      lastBlank > e) {
    extract.resize(lastBlank - 1);
  }
}

bool OccursBefore(std::string_view lower, std::string_view word, std::size_t c) {
  const std::size_t p = FindWholeWord(lower, word, 0);
  return p != std::string_view::npos && p < c;
}

// Up to this many words are each looked for in an extract: quicker than finding which of them
// it holds.
constexpr std::size_t kFewWords = 8;

// The places in the list, in list order, of the words that may be found in the extract as its
// marks are put in: only those WordsHeld gives can be (the letter b of a mark is never marked).
std::vector<std::size_t> WordsToLookFor(std::string_view lower, const SearchWordTree& words) {
  const std::size_t n = words.Words().size();
  if (n > kFewWords) return words.WordsHeld(lower);
  std::vector<std::size_t> all(n);
  for (std::size_t i = 0; i < n; ++i) all[i] = i;
  return all;
}

}  // namespace

std::string CutExtract(std::string_view text, std::int32_t position, std::string_view word,
                       std::int32_t h, std::int32_t& lngEnd) {
  const auto n = static_cast<std::int32_t>(text.size());
  std::int32_t lngStart = position;
  for (std::int32_t counted = 0; counted < h && lngStart > 1;) {
    --lngStart;
    if (text[lngStart - 1] != ' ') ++counted;
  }
  lngEnd = position + static_cast<std::int32_t>(word.size()) - 1;
  for (std::int32_t counted = 0; lngEnd < n && counted < h;) {
    ++lngEnd;
    if (text[lngEnd - 1] != ' ') ++counted;
  }
  std::string extract = Trim(text.substr(lngStart - 1, lngEnd - lngStart + 1));
  SingleBlanks(extract);
  SingleLineEnds(extract);
  DropCutWords(extract, word);
  return extract;
}

void HighlightWords(std::string& extract, const SearchWordTree& words, bool blnPhrase) {
  std::string lower = LowerCase(extract);
  const auto mark = [&](std::size_t c, std::size_t length) {
    for (std::string* s : {&extract, &lower}) {
      s->insert(c + length, kBoldEnd);
      s->insert(c, kBoldStart);
    }
  };
  const std::vector<std::string>& list = words.Words();
  for (const std::size_t i : WordsToLookFor(lower, words)) {
    const std::string& word = list[i];
    for (std::size_t c = FindWholeWord(lower, word, 0); c != std::string::npos;) {
      std::size_t next = c + word.size();
      const bool inMark = lower.compare(c, 2, "b>") == 0;
      if (!inMark && (!blnPhrase || i == 0 || OccursBefore(lower, list[i - 1], c))) {
        mark(c, word.size());
        next += kBoldStart.size() + kBoldEnd.size();
      }
      c = FindWholeWord(lower, word, next);
    }
  }
}

}  // namespace tovl
