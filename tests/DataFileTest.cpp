#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "index/DataFile.h"
#include "index/Lexicon.h"
#include "index/OccurrenceStore.h"
#include "tests/TempFolder.h"

namespace tovl {
namespace {

TEST(DataFile, RowsFollowEachOtherAcrossTheWrites) {
  // More rows than one write takes, and a last write that is not full.
  constexpr std::int16_t kFiles = 3;
  constexpr int kWords = 200001;
  OccurrenceStore store;
  store.Reset(kFiles);
  Lexicon lexicon;
  lexicon.Reset();
  bool isNew = false;
  for (std::int16_t file = 1; file <= kFiles; ++file) {
    lexicon.StartFile();
    for (int w = 1; w <= kWords; ++w) {
      const std::string word = std::string(1, 'w').append(std::to_string(w));
      for (int times = 0; times < (w + file) % 4; ++times) lexicon.AddWord(word, isNew);
    }
    store.RecordFileCounts(lexicon, file);
  }
  store.Finish(lexicon.NumWords());

  std::string expected;
  std::vector<std::uint8_t> row(kFiles);
  for (std::int32_t k = 1; k <= lexicon.NumWords(); ++k) {
    store.FillRow(k, row);
    expected.append(row.begin(), row.end());
  }
  TempFolder folder;
  const std::string path = folder.Path() + "data.tovl";
  ASSERT_EQ(WriteDataFile(path, store, lexicon.NumWords()).Text(), "");
  EXPECT_EQ(ReadBytes(path), expected);

  ASSERT_EQ(AppendTrailer(path, 0x01020304).Text(), "");
  EXPECT_EQ(ReadBytes(path), expected + "\x04\x03\x02\x01");
}

// The words times the files stay below 2^31, exactly: the index run stops at the first word
// past it, and the search makes again the data file of any index within it.
TEST(DataFile, FitsWhileTheWordsTimesTheFilesStayBelowTwoToThe31) {
  struct Case {
    std::int64_t words;
    std::int64_t files;
    bool fits;
  };
  const Case cases[] = {
      {67108, 32000, true},  {67109, 32000, false},
      {2147483, 1000, true}, {2147484, 1000, false},  // its last row's blocks all start below 2^31
      {4194303, 512, true},  {4194304, 512, false},   // 2^31 exactly
      {69762, 30783, true},                           // 2^31 - 2
      {2147483647, 1, true}, {1, 1, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DataFileFits(c.words, c.files), c.fits)
        << c.words << " words, " << c.files << " files";
  }
}

TEST(DataFile, AFileThatCannotBeMadeIsReported) {
  OccurrenceStore store;
  store.Reset(1);
  TempFolder folder;
  EXPECT_NE(WriteDataFile(folder.Path() + "missing/data.tovl", store, 1).Text(), "");
  EXPECT_NE(AppendTrailer(folder.Path() + "missing/data.tovl", 1).Text(), "");
}

}  // namespace
}  // namespace tovl
