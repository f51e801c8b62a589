#include "search/PhraseSearch.h"

namespace tovl {
namespace {

// How the match text from `from` up to `to`, every run of blanks taken as one blank, begins:
// with the phrase as whole words (the phrase is all of it or a blank follows it), with the
// beginning of the phrase only (the text ends first), or otherwise.
enum class PhraseStart { kPhrase, kCutShort, kOther };

PhraseStart PhraseStartsAt(std::string_view match, std::size_t from, std::size_t to,
                           std::string_view phrase) {
  std::size_t k = 0;
  bool blnAfterBlank = false;
  for (std::size_t i = from; i < to; ++i) {
    const char c = match[i];
    if (c == ' ' && blnAfterBlank) continue;
    blnAfterBlank = c == ' ';
    if (k == phrase.size()) return blnAfterBlank ? PhraseStart::kPhrase : PhraseStart::kOther;
    if (c != phrase[k]) return PhraseStart::kOther;
    ++k;
  }
  return k == phrase.size() ? PhraseStart::kPhrase : PhraseStart::kCutShort;
}

}  // namespace

PhraseSearch::PhraseSearch(std::vector<std::string> words) : words_(std::move(words)) {
  for (const std::string& word : words_) {
    if (!phrase_.empty()) phrase_ += ' ';
    phrase_ += word;
  }
}

void PhraseSearch::NewBlock() {
  nextFirst_.Reset();
  nextLast_.Reset();
}

std::optional<PhrasePlace> PhraseSearch::From(std::string_view match, std::size_t from) {
  if (words_.empty()) return std::nullopt;
  const std::string& first = words_.front();
  const std::string& last = words_.back();
  // A phrase of one word has one search for it.
  NextWholeWord& nextLast = words_.size() > 1 ? nextLast_ : nextFirst_;
  for (;;) {
    const std::size_t p1 = nextFirst_.From(match, first, from);
    if (p1 == std::string_view::npos) return std::nullopt;
    // The last word comes after the first one, also when both are the same word.
    const std::size_t lastFrom = words_.size() > 1 ? p1 + first.size() : p1;
    std::size_t p2 = nextLast.From(match, last, lastFrom);
    if (p2 == std::string_view::npos) return std::nullopt;
    // Where the last word also stands inside the phrase ("to be or not to be"), the text up to
    // its first occurrence holds only the beginning of the phrase: it runs on to the next one.
    PhraseStart start = PhraseStartsAt(match, p1, p2 + last.size(), phrase_);
    while (start == PhraseStart::kCutShort) {
      p2 = nextLast.From(match, last, p2 + 1);
      if (p2 == std::string_view::npos) break;
      start = PhraseStartsAt(match, p1, p2 + last.size(), phrase_);
    }
    if (start == PhraseStart::kPhrase) return PhrasePlace{p1, p2};
    from = p1 + first.size();
  }
}

}  // namespace tovl
