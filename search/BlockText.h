#pragma once
// One block of a document as the extract finder reads it: the raw bytes with their markup
// blanked, the display text that extracts are cut from, and the match text that words are
// looked for in. The two texts have the same length, so a position in one is a position in the
// other.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tovl {

inline constexpr std::size_t kBlockSize = 4096;

// In place: every "<" adds one to the tag depth and every ">" takes one off (never below 0),
// and both become blanks. Outside tags a carriage return becomes "/" (a line end) and every
// character above 31 stays; everything else becomes a blank. The depth starts at 0.
void BlankMarkup(char* bytes, std::size_t count);

struct BlockText {
  std::string strDisplayText;  // repaired, entities decoded
  std::string strMatchText;    // letters and digits of the display text, lower-cased; blanks
  // The length of the display text before its entities were decoded: what the block adds to
  // the text position.
  std::int32_t lngLength = 0;

  // Builds both texts from the blanked bytes of a block.
  void Prepare(std::string_view blankedBytes);
};

// The first place at or after `from` (0-based) where `word` occurs in `text` with no letter
// right before or after it; npos when there is none.
std::size_t FindWholeWord(std::string_view text, std::string_view word, std::size_t from);

}  // namespace tovl
