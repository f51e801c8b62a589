/*
 * Stores each text an index run shows and builds two summaries from them: ProgressLine for the
 * console host's rewriting line and EndLines for the end of the run; a quit request is the
 * interrupt flag.
 */
#include "cli/ConsoleIndexView.h"

#include "cli/QuitSignals.h"
#include "common/Interrupt.h"

namespace tovl {

bool ConsoleIndexView::QuitRequested() { return InterruptRequested(); }

void ConsoleIndexView::Set(std::string& field, std::string_view text) {
  field = text;
  RaiseTestSignalAt(text);
}

std::string ConsoleIndexView::ProgressLine() const {
  std::string line;
  for (const std::string* text :
       {&startCaption_, &nowProcessing_, &totalFiles_, &totalTextSize_, &wordsFound_}) {
    // Empty texts are skipped so separators never stand side by side; with only the caption "A"
    // and the total files "3" set, the line is "A | 3".
    if (text->empty()) continue;
    if (!line.empty()) line += " | ";
    line += *text;
  }
  return line;
}

std::string ConsoleIndexView::EndLines() const {
  std::string lines;
  for (const std::string* text :
       {&totalFiles_, &totalFileSize_, &totalTextSize_, &nowProcessing_, &currentFile_}) {
    if (!text->empty()) lines += *text + "\n";
  }
  return lines;
}

}  // namespace tovl
