/*
 * Tests Lexicon, which numbers each new word 1, 2, 3... in the order met, keeps per-file counts
 * capped at 255 and lists its words in byte order, together with OccurrenceStore, which stores the
 * scaled counts of each file. The store is used in a fixed order: Reset with the number of files,
 * RecordFileCounts after each file's words have been counted, Finish with the number of words, and
 * only then FillRow or AppendRowText. Each file's counts are scaled against that file's own
 * largest count, so its most frequent word reads 255.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "index/Lexicon.h"
#include "index/OccurrenceStore.h"

namespace tovl {
namespace {

void AddTimes(Lexicon& lexicon, const std::string& word, int times) {
  bool isNew = false;
  for (int i = 0; i < times; ++i) lexicon.AddWord(word, isNew);
}

TEST(Lexicon, NumbersWordsInTheOrderMetAndListsThemInOrdinalOrder) {
  Lexicon lexicon;
  lexicon.Reset();
  bool isNew = false;
  EXPECT_EQ(lexicon.AddWord("zebra", isNew), 1);
  EXPECT_TRUE(isNew);
  // The byte 0xE9 is above 'z' (0x7A), so the ordering compares raw bytes rather than letters.
  EXPECT_EQ(lexicon.AddWord("\xE9t\xE9", isNew), 2);  // été sorts after z
  EXPECT_EQ(lexicon.AddWord("42", isNew), 3);
  EXPECT_EQ(lexicon.AddWord("apple", isNew), 4);
  EXPECT_EQ(lexicon.AddWord("zebra", isNew), 1);
  EXPECT_FALSE(isNew);
  EXPECT_EQ(lexicon.NumWords(), 4);
  // In byte order "42" (3) comes before "apple" (4), then "zebra" (1) and "\xE9t\xE9" (2).
  EXPECT_EQ(lexicon.WordNumbersInOrder(), (std::vector<std::int32_t>{3, 4, 1, 2}));
}

TEST(Lexicon, KeepsEveryWordThroughGrowth) {
  Lexicon lexicon;
  lexicon.Reset();
  bool isNew = false;
  for (int i = 0; i < 5000; ++i)
    lexicon.AddWord(std::string(1, 'w').append(std::to_string(i)), isNew);
  for (int i = 0; i < 5000; ++i) {
    EXPECT_EQ(lexicon.AddWord(std::string(1, 'w').append(std::to_string(i)), isNew), i + 1);
    EXPECT_FALSE(isNew);
  }
  const std::vector<std::int32_t> order = lexicon.WordNumbersInOrder();
  for (std::size_t i = 1; i < order.size(); ++i) {
    // Strictly ascending neighbours prove that the words are all distinct and sorted after the
    // lexicon has grown.
    EXPECT_LT(lexicon.Word(order[i - 1]), lexicon.Word(order[i]));
  }
}

TEST(Lexicon, CountsPerFileWithACeilingOf255) {
  Lexicon lexicon;
  lexicon.Reset();
  AddTimes(lexicon, "often", 300);
  AddTimes(lexicon, "once", 1);
  EXPECT_EQ(lexicon.Count(1), 255);
  EXPECT_EQ(lexicon.Count(2), 1);
  EXPECT_EQ(lexicon.MaxCount(), 255);
  // StartFile clears every count, the maximum and the list of counted words, while the word
  // numbers stay.
  lexicon.StartFile();
  EXPECT_EQ(lexicon.MaxCount(), 0);
  EXPECT_EQ(lexicon.Count(1), 0);
  EXPECT_TRUE(lexicon.CountedWords().empty());
  AddTimes(lexicon, "once", 2);
  EXPECT_EQ(lexicon.MaxCount(), 2);
  EXPECT_EQ(lexicon.CountedWords().size(), 1u);
}

TEST(Lexicon, ScaledCountGivesTheMostFrequentWord255) {
  struct Case {
    int count, max, expected;
  };
  // ScaledCount is count * 255 / max rounded half to even: 1 * 255 / 6 = 42.5 gives 42, 3 * 255 /
  // 254 = 3.01 gives 3.
  const Case cases[] = {
      {6, 6, 255}, {1, 6, 42},  // 42.5 rounds to the even 42
      {1, 2, 128},              // 127.5 rounds to the even 128
      {1, 1, 255}, {200, 255, 200}, {1, 254, 1}, {3, 254, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaledCount(c.count, c.max), c.expected) << c.count << "/" << c.max;
  }
}

TEST(OccurrenceStore, ScalesEachFilesCountsAgainstItsOwnLargest) {
  OccurrenceStore store;
  store.Reset(2);
  Lexicon lexicon;
  lexicon.Reset();
  const std::vector<std::pair<std::string, int>> files[] = {
      {{"three", 3}, {"one", 1}, {"also3", 3}, {"two", 2}, {"again1", 1}},
      {{"one", 6}, {"two", 1}},
  };
  for (std::int16_t file = 1; file <= 2; ++file) {
    lexicon.StartFile();
    for (const auto& [word, times] : files[file - 1]) AddTimes(lexicon, word, times);
    store.RecordFileCounts(lexicon, file);
  }
  store.Finish(lexicon.NumWords());
  // The words are numbered three, one, also3, two, again1. File 1 has a largest count of 3, so 1
  // gives 85 and 2 gives 170; file 2 has 6, so "two" at 1 gives 42.5, rounded to 42.
  const std::vector<std::vector<std::uint8_t>> expected = {
      {255, 0}, {85, 255}, {255, 0}, {170, 42}, {85, 0}};
  for (std::int32_t k = 1; k <= lexicon.NumWords(); ++k) {
    std::vector<std::uint8_t> row(2);
    store.FillRow(k, row);
    EXPECT_EQ(row, expected[k - 1]) << lexicon.Word(k);
  }
}

TEST(OccurrenceStore, KeepsEveryOccurrenceOfALongRun) {
  // More occurrences than one block of the store holds; word w is in the files w divides.
  constexpr int kWords = 30000;
  constexpr std::int16_t kFiles = 4;
  OccurrenceStore store;
  store.Reset(kFiles);
  Lexicon lexicon;
  lexicon.Reset();
  for (std::int16_t file = 1; file <= kFiles; ++file) {
    lexicon.StartFile();
    for (int w = 1; w <= kWords; ++w) {
      // Every count is 1 and so equals its file's largest, which makes each stored byte 255 or 0.
      if (file == 1 || w % file == 0)
        AddTimes(lexicon, std::string(1, 'w').append(std::to_string(w)), 1);
    }
    store.RecordFileCounts(lexicon, file);
  }
  store.Finish(lexicon.NumWords());
  std::vector<std::uint8_t> row(kFiles);
  for (const int w : {1, 2, 3, 4, 12, 29999, 30000}) {
    store.FillRow(w, row);
    for (std::int16_t file = 1; file <= kFiles; ++file) {
      EXPECT_EQ(row[file - 1], file == 1 || w % file == 0 ? 255 : 0) << w << " " << file;
    }
  }
}

// The rows written straight from the recorded counts must read exactly as the plain algorithm
// reads them off a full row of bytes.
std::string PlainRowText(const std::vector<std::uint8_t>& row) {
  std::string text;
  int zeros = 0;
  const auto flush = [&] {
    if (zeros == 1) text += "0,";
    if (zeros >= 2) text.append(1, '-').append(std::to_string(zeros)).append(1, ',');
    zeros = 0;
  };
  for (const std::uint8_t b : row) {
    if (b == 0) {
      ++zeros;
    } else {
      flush();
      text += std::to_string(b) + ",";
    }
  }
  flush();
  // This drops the comma left after the last value.
  text.pop_back();
  return text;
}

TEST(OccurrenceStore, RowsMatchThePlainEncodingOfTheirBytes) {
  // Each case: the word's scaled counts in files 1 .. N (0 = absent).
  const std::vector<std::vector<std::uint8_t>> rows = {
      {0, 0, 0, 255, 0, 17, 0, 0, 0, 0},
      {255},
      {0, 0, 0, 0, 255},
      {255, 0, 0, 0, 0},
      {255, 0, 128},
      {0, 255, 0},
      {1, 2, 3},
  };
  for (const std::vector<std::uint8_t>& expected : rows) {
    const auto numFiles = static_cast<std::int16_t>(expected.size());
    OccurrenceStore store;
    store.Reset(numFiles);
    Lexicon lexicon;
    lexicon.Reset();
    for (std::int16_t file = 1; file <= numFiles; ++file) {
      lexicon.StartFile();
      // The word itself, as often as gives its byte against a second word counted 255 times.
      if (expected[file - 1] != 0) AddTimes(lexicon, "word", expected[file - 1]);
      // With "filler" at 255 in every file, the word's byte comes out as ScaledCount(b, 255),
      // which is b itself.
      AddTimes(lexicon, "filler", 255);
      store.RecordFileCounts(lexicon, file);
    }
    store.Finish(lexicon.NumWords());
    // When file 1 has no "word", "filler" is met first and takes number 1.
    const std::int32_t word = lexicon.Word(1) == "word" ? 1 : 2;
    std::vector<std::uint8_t> row(numFiles);
    store.FillRow(word, row);
    EXPECT_EQ(row, expected);
    std::string text;
    store.AppendRowText(word, text);
    EXPECT_EQ(text, PlainRowText(expected));
  }
}

}  // namespace
}  // namespace tovl
