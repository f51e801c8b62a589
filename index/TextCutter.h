#pragma once
// What the index run does to a line of a file before its words reach the lexicon: the blanks at
// its ends dropped, its commonest UTF-8 repaired, lower-cased and prepared, and cut into words.
// One cutter serves one thread; it keeps the state a file's lines share (markup, common words).
#include <string>
#include <string_view>
#include <vector>

#include "common/Pace.h"
#include "index/WordExtractor.h"

namespace tovl {

// A line as the line reader gives it: whole, or a piece of a line too long to be held at once.
enum class LinePart { kWhole, kGoesOn, kLastPiece };

class TextCutter {
 public:
  void SetCommonWords(const std::vector<std::string>& commonWords);
  // The pace the word scan lets events through at; none until set.
  void SetPace(Pace& pace) { extractor_.SetPace(pace); }
  void StartFile() { extractor_.StartFile(); }

  // Cuts one line, or a piece of one, into words for sink; false when the rest of the file is
  // not to be read (only a whole line can say so).
  bool Cut(std::string_view line, LinePart part, const WordExtractor::WordSink& sink);

 private:
  WordExtractor extractor_;
  std::string repaired_;  // a line whose UTF-8 is repaired
  std::string prepared_;  // the line being cut into words
};

}  // namespace tovl
