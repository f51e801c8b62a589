#pragma once
// A document's display text as a reader sees it: where markup stood, the blanks that took its
// place and the blanks around them show as one blank, and as none at a line's start or end.
// Other blanks (a plain text's indents, the blank of a CR LF line end) stay as they are. The text
// only grows: a run of blanks is held back until what follows it tells how it shows.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tovl {

// Where a blanked block's markup stood: the character BlankMarkup's blanks are changed to
// before the block's texts are built. It is no letter, so the match text is as with a blank.
inline constexpr char kMarkupBlank = '\x1F';

class ReadingText {
 public:
  // Appends a block's display text (markup as kMarkupBlank, control characters shown as
  // blanks, "\n" kept); places[i] is where display[i] went in Text() for every character that
  // is no blank.
  void Append(std::string_view display, std::vector<std::size_t>& places);
  // The end of the document: a run of blanks held back shows as it is, or not at all when
  // markup stood in it.
  void Finish();

  const std::string& Text() const { return text_; }

 private:
  void EndRun(bool lineEnds);

  std::string text_;
  std::size_t runLength_ = 0;  // blanks held back
  bool runHasMarkup_ = false;
};

}  // namespace tovl
