#include "index/DataFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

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
  lexicon.InitLexicon();
  bool isNew = false;
  for (std::int16_t file = 1; file <= kFiles; ++file) {
    lexicon.StartFile();
    for (int w = 1; w <= kWords; ++w) {
      const std::string word = std::string(1, 'w').append(std::to_string(w));
      for (int times = 0; times < (w + file) % 4; ++times) lexicon.AddWordToLexicon(word, isNew);
    }
    store.RecordFileCounts(lexicon, file);
  }
  store.Finish(lexicon.lngNumWords());

  std::string expected;
  std::vector<std::uint8_t> row(kFiles);
  for (std::int32_t k = 1; k <= lexicon.lngNumWords(); ++k) {
    store.FillRow(k, row);
    expected.append(row.begin(), row.end());
  }
  TempFolder folder;
  const std::string path = folder.Path() + "data.tovl";
  ASSERT_EQ(WriteDataFile(path, store, lexicon.lngNumWords()).Text(), "");
  EXPECT_EQ(ReadBytes(path), expected);

  ASSERT_EQ(AppendTrailer(path, 0x01020304).Text(), "");
  EXPECT_EQ(ReadBytes(path), expected + "\x04\x03\x02\x01");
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
