#pragma once
// The word-by-file counts of an index run. Each finished file adds the scaled counts of its
// words; the rows (one per word number, one byte per file) are built from them at the end, so
// memory grows with the number of occurrences, not with words × files.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "index/Lexicon.h"

namespace tovl {

class OccurrenceStore {
 public:
  void Reset(std::int16_t intNumFilesInRun);
  std::int16_t intNumFilesInRun() const { return numFiles_; }

  // Adds the current file's scaled counts (each word counted in it gets a byte of 1 to 255).
  void RecordFileCounts(const Lexicon& lexicon, std::int16_t intFileNumber);

  // Groups the recorded counts by word; call once after the last file, before the rows.
  void Finish(std::int32_t lngNumWords);
  // Row k: one byte per file 1 .. N.
  void FillRow(std::int32_t k, std::span<std::uint8_t> row) const;
  // Row k as the index file writes it: the bytes separated by commas, runs of two or more zeros
  // written as "-" and their length ("-3,255,0,17,-4").
  void AppendRowText(std::int32_t k, std::string& out) const;

 private:
  struct Occurrence {
    std::int32_t word;
    std::int16_t file;
    std::uint8_t value;
  };
  struct FileValue {
    std::int16_t file;
    std::uint8_t value;
  };

  std::int16_t numFiles_ = 0;
  // In blocks of a fixed size, so that recording never copies what it recorded before.
  std::vector<std::vector<Occurrence>> recorded_;
  std::vector<std::int64_t> rowStart_;  // rowStart_[k - 1] .. rowStart_[k] index byWord_
  std::vector<FileValue> byWord_;       // occurrences by word, files ascending within a word
};

}  // namespace tovl
