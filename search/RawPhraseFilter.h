#pragma once
// A look at the raw bytes of a block that rules out, before any of its text is built, most of
// the blocks that cannot show an exact phrase. It errs only one way: a block it lets through
// still gets the full check, and a block whose match text holds the phrase is always let
// through; where the bytes leave any doubt (an "&" that may begin an entity, a byte above 127,
// repairs that may make or join letters), the block goes to the full check.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tovl {

class RawPhraseFilter {
 public:
  RawPhraseFilter() = default;
  // The search words of the phrase, lower-case, in the order typed.
  explicit RawPhraseFilter(const std::vector<std::string>& words);

  // False only when the block's match text surely does not hold the phrase.
  bool MayHold(std::string_view block) const;

 private:
  // A letter of the first word that start positions are picked by: the byte at `offset` from
  // the start, OR-ed with caseBit, is `letter`.
  struct Pick {
    std::size_t offset = 0;
    unsigned char letter = 0;
    unsigned char caseBit = 0;
  };

  // Whether the phrase may begin at some start position of the block, or at one of a stride
  // of them from `from` on.
  bool AnyStartMayBegin(std::string_view block) const;
  bool StrideMayBegin(std::string_view block, std::size_t from) const;
  // Whether the phrase may begin with its first word at `start` of the block.
  bool MayBeginAt(std::string_view block, std::size_t start) const;

  std::vector<std::string> words_;
  std::array<Pick, 3> picks_{};
  bool asciiWords_ = false;    // every word letters a-z and digits, none empty
  bool nonAsciiWord_ = false;  // some word has a letter above 127
};

}  // namespace tovl
