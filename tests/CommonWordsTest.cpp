/*
 * Tests loading the common-word list, both the shipped file and lists written into a temporary
 * folder. A loaded list comes back sorted, trimmed and stripped of apostrophe-led comment lines
 * and blank lines. Its count and all-false seen flags always match the words. Anything that cannot
 * be read as a list file, or holds too many entries, gives an empty list rather than an error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/ReadWholeFile.h"
#include "index/CommonWords.h"
#include "tests/TempFolder.h"

namespace tovl {
namespace {

using Words = std::vector<std::string>;

TEST(CommonWords, ShippedListIsUsable) {
  const CommonWords list = LoadCommonWordsFile(TOVL_SOURCE_DIR "/index/cwds.txt");
  ASSERT_GT(list.intNumCommonWords, 0);
  EXPECT_LE(list.intNumCommonWords, kMaxCommonWords);
  EXPECT_EQ(list.strCommonWords.size(), static_cast<std::size_t>(list.intNumCommonWords));
  // The seen flags start all false, with one flag for each word.
  EXPECT_EQ(list.blnCommonWordSeen, std::vector<bool>(list.strCommonWords.size(), false));
  // adjacent_find with greater_equal stops at the first pair where a word is not below the next
  // one, so reaching the end means the list is strictly ascending and holds no duplicates.
  EXPECT_TRUE(std::adjacent_find(list.strCommonWords.begin(), list.strCommonWords.end(),
                                 std::greater_equal<>()) == list.strCommonWords.end())
      << "not strictly ascending";
  for (const std::string& word : list.strCommonWords) {
    EXPECT_TRUE(std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        << word;
  }
  // The copy loaded from beside the program must hold the same words as the source tree's file.
  EXPECT_EQ(LoadCommonWords().strCommonWords, list.strCommonWords) << "copy beside the program";
}

// Every number has four digits while count is at most 9000, so string order equals insertion
// order; Numbered(3) gives {"1000", "1001", "1002"}, already sorted as the loader would leave it.
Words Numbered(int count) {
  Words words;
  for (int i = 0; i < count; ++i) words.push_back(std::to_string(1000 + i));
  return words;
}

std::string AsLines(const Words& words) {
  std::string text;
  for (const std::string& word : words) text += word + "\r\n";
  return text;
}

TEST(CommonWords, ReadingTheFile) {
  TempFolder folder;
  struct Case {
    const char* what;
    std::string content;
    Words words;
  };
  // In the first case, "' list" and "'of" are comment lines, "  the  " is trimmed, and the blank
  // and all-space lines are dropped. The last line has no line end. The 1000-entry case loads in
  // full, while one more entry gives an empty list.
  const Case cases[] = {
      {"trimmed entries, comments and empty lines skipped",
       "' list\r\n  the  \r\n\r\n   \r\n'of\r\nand\r\n",
       {"and", "the"}},
      {"LF, CR and CR LF line ends", "a\nb\rc\r\nd", {"a", "b", "c", "d"}},
      {"out of order", "the\nof\nand\n", {"and", "of", "the"}},
      {"1000 entries", AsLines(Numbered(1000)), Numbered(1000)},
      {"1001 entries", AsLines(Numbered(1001)), {}},
      {"empty file", "", {}},
  };
  for (const Case& c : cases) {
    // Every case rewrites the same file name, so no case sees an earlier case's content.
    const CommonWords list = LoadCommonWordsFile(folder.Write("cwds.txt", c.content));
    EXPECT_EQ(list.strCommonWords, c.words) << c.what;
    EXPECT_EQ(list.intNumCommonWords, static_cast<std::int16_t>(c.words.size())) << c.what;
    EXPECT_EQ(list.blnCommonWordSeen.size(), c.words.size()) << c.what;
  }
}

// No list from what is no list file: the pipes are never waited for, the device and the huge
// file never read into memory.
TEST(CommonWords, WhatCannotBeReadGivesAnEmptyList) {
  TempFolder folder;
  const NotRegularFiles notFiles(folder, ".txt");
  std::vector<std::string> unreadable = notFiles.All();
  unreadable.push_back(folder.Path() + "absent.txt");
  unreadable.push_back(folder.Path());
  // The sparse file is one byte past the whole-file limit; it must be refused without its contents
  // being read.
  unreadable.push_back(folder.MakeSparse("huge.txt", kMostWholeFileSize + 1));
  for (const std::string& path : unreadable) {
    EXPECT_EQ(LoadCommonWordsFile(path).intNumCommonWords, 0) << path;
  }
}

}  // namespace
}  // namespace tovl
