/*
 * Checks the search file kept beside an index. Write stages the file, writes it with
 * WriteSearchFile and renames it into place. MappedSearchFile::Open must then give back the text
 * length, file list, title, words and lexicon that were written. Open must refuse the file when
 * the stamp it is given differs in any field, when the bytes are damaged, cut, lengthened or
 * emptied, or when the file is missing. Each refusal case writes the file afresh, so the damage
 * from one case never reaches the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "index/SearchFile.h"

namespace tovl {
namespace {

// The stamp written into the test file. Each stamp case below moves one of its four fields by one
// step, and Open must then fail.
const IndexFileStamp kStamp{1234, 1700000000, 123456789, 0xCAFEF00D};

class SearchFile : public ::testing::Test {
 protected:
  // Writes the search file of two files and three words to `path`.
  void Write() {
    // The file is written under a staged name beside path and is renamed onto path only once
    // WriteSearchFile succeeds. An ASSERT failing in this void helper returns only from Write, not
    // from the calling test.
    StagedFile staged;
    ASSERT_TRUE(staged.CreateBeside(path).Ok());
    // Each entry is {wordStart, wordLength, row} into the words "applepearplum": {0,5} is apple,
    // {5,4} is pear and {9,4} is plum, with rows 3, 1 and 2. The checks on entries [1] and [0]
    // below confirm this field order.
    const std::vector<SearchFileWord> lexicon{{0, 5, 3}, {5, 4, 1}, {9, 4, 2}};
    ASSERT_TRUE(
        WriteSearchFile(staged, {kStamp, 777, files, "My title", "applepearplum", lexicon}).Ok());
    ASSERT_TRUE(staged.Rename(path).Ok());
  }

  TempFolder folder;
  std::string path = folder.Path() + "p_search.tovl";
  std::vector<std::string> files{"a.txt", "sub/b c.txt"};
};

TEST_F(SearchFile, GivesBackWhatWasWrittenForItsOwnIndexFile) {
  Write();
  MappedSearchFile mapped;
  ASSERT_TRUE(mapped.Open(path, kStamp));
  EXPECT_EQ(mapped.TextLength(), 777u);
  ASSERT_EQ(mapped.NumFiles(), 2u);
  // File numbers start at 1: File(1) is the first name in the list written.
  EXPECT_EQ(mapped.File(1), "a.txt");
  EXPECT_EQ(mapped.File(2), "sub/b c.txt");
  EXPECT_EQ(mapped.Title(), "My title");
  EXPECT_EQ(mapped.Words(), "applepearplum");
  ASSERT_EQ(mapped.Lexicon().size(), 3u);
  EXPECT_EQ(mapped.Lexicon()[1].wordStart, 5u);
  EXPECT_EQ(mapped.Lexicon()[1].wordLength, 4u);
  EXPECT_EQ(mapped.Lexicon()[0].row, 3);
}

// Whatever differs from the index file expected, and any damage, makes the file unusable: the
// search then makes it again.
TEST_F(SearchFile, IsRefusedForAnotherIndexFileOrWhenDamaged) {
  struct Case {
    const char* what;
    std::function<void(IndexFileStamp&)> otherIndex;
    std::function<void(std::string&)> damage;
  };
  // keep changes nothing. Damage cases leave the stamp as written, and stamp cases leave the bytes
  // alone, so each case tests one difference.
  const auto keep = [](auto&) {};
  const Case cases[] = {
      {"another index file length", [](IndexFileStamp& s) { ++s.fileLength; }, keep},
      {"another second", [](IndexFileStamp& s) { ++s.seconds; }, keep},
      {"another nanosecond", [](IndexFileStamp& s) { ++s.nanoseconds; }, keep},
      {"another text checksum", [](IndexFileStamp& s) { s.textChecksum ^= 1; }, keep},
      {"not a search file", keep, [](std::string& b) { b[0] = 'X'; }},
      {"another version", keep, [](std::string& b) { b[8] = 2; }},
      {"a byte of the file list", keep, [](std::string& b) { b[80] ^= 1; }},
      {"a byte of the words", keep, [](std::string& b) { b[b.size() - 2] ^= 0x20; }},
      {"cut short", keep, [](std::string& b) { b.pop_back(); }},
      {"a byte more", keep, [](std::string& b) { b += 'x'; }},
      {"only the header", keep, [](std::string& b) { b.resize(76); }},
      {"empty", keep, [](std::string& b) { b.clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write();
    // The bytes are changed in memory and written back with truncation, so a shortened buffer
    // really shortens the file on disk.
    std::string bytes = ReadBytes(path);
    c.damage(bytes);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    IndexFileStamp expected = kStamp;
    c.otherIndex(expected);
    MappedSearchFile mapped;
    EXPECT_FALSE(mapped.Open(path, expected));
  }
  // A file that does not exist is refused like a damaged one.
  MappedSearchFile missing;
  EXPECT_FALSE(missing.Open(folder.Path() + "none_search.tovl", kStamp));
}

}  // namespace
}  // namespace tovl
