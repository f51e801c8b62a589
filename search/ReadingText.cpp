/*
 * Holds each run of blanks back, even across Append calls, until the next shown character or
 * Finish decides it: a run without kMarkupBlank is copied whole, one with it becomes one blank, or
 * none at a line's start or end.
 */
#include "search/ReadingText.h"

namespace tovl {

void ReadingText::Append(std::string_view display, std::vector<std::size_t>& places) {
  places.resize(display.size());
  text_.reserve(text_.size() + display.size());
  for (std::size_t i = 0; i < display.size(); ++i) {
    const char c = display[i];
    if (c != '\n' && static_cast<unsigned char>(c) <= ' ') {
      ++runLength_;
      runHasMarkup_ = runHasMarkup_ || c == kMarkupBlank;
      continue;
    }
    EndRun(c == '\n');
    places[i] = text_.size();
    text_ += c;
  }
}

void ReadingText::Finish() { EndRun(true); }

void ReadingText::EndRun(bool lineEnds) {
  if (runLength_ == 0) return;
  const bool lineStarts = text_.empty() || text_.back() == '\n';
  if (!runHasMarkup_) {
    text_.append(runLength_, ' ');
  } else if (!lineStarts && !lineEnds) {
    text_ += ' ';
  }
  runLength_ = 0;
  runHasMarkup_ = false;
}

}  // namespace tovl
