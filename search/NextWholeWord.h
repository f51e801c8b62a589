#pragma once
// The next whole-word occurrence of one search word in a block's match text, for searches whose
// start only moves forward: an occurrence found is kept until the start passes it, so a block is
// searched about once per word, however many extracts it gives.
#include <cstddef>
#include <string_view>

#include "search/BlockText.h"

namespace tovl {

class NextWholeWord {
 public:
  // Forgets what was found (a new block).
  void Reset() { known_ = false; }

  // FindWholeWord(text, word, from) for the text and word of the current block.
  std::size_t From(std::string_view text, std::string_view word, std::size_t from) {
    const bool stillFirst =
        known_ && from >= from_ && (found_ == std::string_view::npos || found_ >= from);
    if (!stillFirst) {
      found_ = FindWholeWord(text, word, from);
      from_ = from;
      known_ = true;
    }
    return found_;
  }

 private:
  bool known_ = false;
  std::size_t from_ = 0;
  std::size_t found_ = std::string_view::npos;
};

}  // namespace tovl
