#pragma once
// Where an exact phrase occurs in a block's match text: its first word and its last word as
// whole words, and between them the words of the phrase in order, runs of blanks counting as
// one blank. The extracts of a report and the marks of a preview find phrases this one way.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/NextWholeWord.h"

namespace tovl {

// An occurrence of the phrase: where its first word and its last word begin (0-based).
struct PhrasePlace {
  std::size_t first;
  std::size_t last;
};

class PhraseSearch {
 public:
  // `words` lower-case, in the order typed; at least one.
  explicit PhraseSearch(std::vector<std::string> words = {});

  const std::vector<std::string>& Words() const { return words_; }

  // Forgets what was found in the last block (a new block).
  void NewBlock();

  // The first occurrence that begins at or after `from` in the block's match text. The last
  // word is looked for after the first word, so a phrase that begins and ends with the same
  // word ("rose is a rose") is found; where the last word also stands inside the phrase, the
  // text runs on to its next occurrence.
  std::optional<PhrasePlace> From(std::string_view match, std::size_t from);

 private:
  std::vector<std::string> words_;
  std::string phrase_;  // the words with one blank between them
  // Searches whose start only moves forward, for the first word and for the last.
  NextWholeWord nextFirst_;
  NextWholeWord nextLast_;
};

}  // namespace tovl
