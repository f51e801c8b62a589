#pragma once
// Writes the index file of a run, in its uncompressed text form: the file list, the lexicon
// and the occurrence rows. Text fields are quoted, numbers bare, fields separated by a comma,
// lines ended by CR LF.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "common/Status.h"
#include "index/Lexicon.h"
#include "index/OccurrenceStore.h"

namespace tovl {

class IndexFileWriter {
 public:
  IndexFileWriter() = default;
  IndexFileWriter(const IndexFileWriter&) = delete;
  IndexFileWriter& operator=(const IndexFileWriter&) = delete;
  ~IndexFileWriter();

  // Creates the file anew; a failure is the system's.
  Status Open(const std::string& path);
  bool IsOpen() const { return file_ != nullptr; }

  void WriteFileListLine(std::string_view relativePath);
  void WriteEndOfFileList();
  // The word count and title, the words in ascending order with their numbers, and the line
  // that closes the lexicon with the version number times 100.
  void WriteLexicon(const Lexicon& lexicon, std::string_view title, int versionTimes100);
  // One quoted row per word number 1 .. lngNumWords.
  void AppendOccurrenceRows(const OccurrenceStore& store, std::int32_t lngNumWords);

  // Closes the file; a failure is the system's, of the first write that failed.
  Status Close();

 private:
  void WriteLine(std::string_view line);
  void Flush();

  std::FILE* file_ = nullptr;
  std::string buffer_;
  int error_ = 0;
};

}  // namespace tovl
