#pragma once
// Word extraction: turns one prepared line of a file into words. A word is a run of letters
// and digits of at most 60 characters without four equal characters in a row; text between
// the markup markers is skipped; a common word counts only once per file.
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Pace.h"
#include "index/WordTable.h"

namespace tovl {

class WordExtractor {
 public:
  static constexpr int intMaxWordLength = 60;

  // Takes a word (word.text, with what a word table looks it up by); returns false to finish
  // the line at once (the run was stopped).
  using WordSink = std::function<bool(const WordKey& word)>;

  // "HTML" skips from "<" to ">", "C" from "/*" to "*/", anything else skips nothing.
  void SetTagMarkers(std::string_view type);
  // The common-word list: lower case, ascending ordinal order, at most 1000 entries.
  void SetCommonWords(const std::vector<std::string>& commonWords);
  // Clears the common-word marks and the markup state: a file never starts inside a tag of
  // the file before it.
  void StartFile();
  // The pace the scan lets events through at, once per scanning step; none until set.
  void SetPace(Pace& pace) { pace_ = &pace; }

  // Cuts line (lower-cased, with one blank in front) into words and hands each accepted word
  // to sink. The line is prepared in place.
  void TokenizeLine(std::string& line, const WordSink& sink);
  // The same for a text already prepared (PrepareLine, LowerCaseAndPrepare).
  void TokenizePreparedLine(std::string_view text, const WordSink& sink);

  bool blnInMarkup() const { return blnInMarkup_; }

 private:
  static std::array<bool, 256> WordCharTable();
  // Characters that are neither word characters nor the first of the markup start marker:
  // outside markup the scan passes each of them in one step that does nothing else.
  static std::array<bool, 256> PlainCharTable(std::string_view markupStart);
  static std::size_t CommonFilterBit(const WordKey& word);
  // False for most words that are not common words, without a look into the list.
  bool MayBeCommonWord(const WordKey& word) const {
    return word.text.size() <= longestCommonWord_ && commonFilter_.test(CommonFilterBit(word));
  }
  // True when word is a common word already accepted in this file; marks it otherwise. Asked
  // only when MayBeCommonWord.
  bool IsCommonWordRepeat(const WordKey& word);
  // Skips markup from pos; returns false when the line is finished.
  bool SkipMarkup(std::string_view line, std::size_t& pos);

  std::string_view strMarkupStart_ = "<";
  static constexpr int kNoMarkup = 256;  // no character is this
  int markupFirst_ = '<';                // the first character of strMarkupStart_
  std::string_view strMarkupEnd_ = ">";
  bool blnInMarkup_ = false;
  WordTable strCommonWords_;
  std::size_t longestCommonWord_ = 0;
  // One bit per value of a part of the hash, set for the common words' values: a word whose bit
  // is clear is no common word, without a look into the table.
  static constexpr unsigned kCommonFilterBits = 4096;
  std::bitset<kCommonFilterBits> commonFilter_;
  std::vector<bool> blnCommonWordSeen_;  // by the word's number: accepted in the current file
  std::array<bool, 256> isWordChar_ = WordCharTable();
  std::array<bool, 256> isPlainChar_ = PlainCharTable(strMarkupStart_);
  Pace* pace_ = nullptr;
};

// Prepares a line for the word scan: backspaces removed, CR LF made CR, tabs, line ends, form
// feeds and no-break spaces made blanks, character references decoded, and every reference
// left over blanked out.
void PrepareLine(std::string& line);

// What the run hands the tokenizer, prepared: one blank, then text lower-cased, then
// PrepareLine; in one pass over the text unless it holds a backspace or a carriage return.
void LowerCaseAndPrepare(std::string_view text, std::string& prepared);

}  // namespace tovl
