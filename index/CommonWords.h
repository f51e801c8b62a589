#pragma once
// The common-word list: words such as "the" that an index counts only once per file. Read from
// "cwds.txt" beside the program: one word per line, trimmed; empty lines and lines starting
// with an apostrophe are skipped. The words are compared exactly, so they are written in lower
// case.
#include <cstdint>
#include <string>
#include <vector>

namespace tovl {

inline constexpr std::int16_t kMaxCommonWords = 1000;

// Entry k of the list (counted from 1, as the list is searched) is strCommonWords[k - 1],
// and its mark is blnCommonWordSeen[k - 1].
struct CommonWords {
  std::vector<std::string> strCommonWords;  // ascending byte order
  std::int16_t intNumCommonWords = 0;
  std::vector<bool> blnCommonWordSeen;  // the word was accepted in the current file
};

// Reads "cwds.txt" from the program's folder.
CommonWords LoadCommonWords();

// Reads the list at path. A missing or unreadable file (a pipe or a device in its place, a file
// beyond kMostWholeFileSize), or one with more than kMaxCommonWords entries, gives an empty
// list. The entries are sorted, so the list can be searched by halving even when the file is out
// of order.
CommonWords LoadCommonWordsFile(const std::string& path);

}  // namespace tovl
