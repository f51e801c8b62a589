#pragma once
// What an index run tells as it goes and asks of whoever started it: each step as it happens,
// in the order of the run, so that a window can show it then; the person's stop and quit
// requests; the failures that stop the run, when they happen; and the DOCX reader's questions.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/Status.h"
#include "doctext/Docx.h"

namespace tovl {

enum class RunOutcome;

// A converted document (PDF, OpenDocument, EPUB) that the run could not read: its full path and
// the converter's failure. Its line stays in the file list, with no words.
struct DocumentNotRead {
  std::string path;
  Status reason;
};

class IndexRunProgress {
 public:
  virtual ~IndexRunProgress() = default;

  // The counting walk of a run (not of a listing) has begun.
  virtual void CountingBegun() = 0;
  // The counting walk admitted a file: its path below the top folder and its size; `count`
  // files of `totalSize` bytes so far. False ends the walk at once, as a quit does.
  virtual bool FileCounted(std::string_view relativePath, std::uintmax_t size, std::int32_t count,
                           double totalSize) = 0;
  // The counting walk ended unstopped with `count` files of `totalSize` bytes admitted.
  virtual void FilesCounted(std::int32_t count, double totalSize) = 0;
  // The counting walk of a run is over.
  virtual void CountingEnded() = 0;

  // The extraction walk has begun.
  virtual void ExtractionBegun() = 0;
  // The extraction walk reads the file numbered `number` (from 1), of `size` bytes now.
  virtual void FileBegun(std::int16_t number, std::string_view path, std::uintmax_t size) = 0;
  // The text read so far, in bytes.
  virtual void TextSizeGrew(double totalTextSize) = 0;
  // The different words found so far, while the file numbered `fileNumber` is read.
  virtual void WordsFound(std::int32_t words, std::int16_t fileNumber) = 0;
  // The data file is written, with rows for `words` different words.
  virtual void DataFileWritten(std::int32_t words) = 0;
  // The extraction walk and the writing of the data file are over.
  virtual void ExtractionEnded() = 0;
  // The run's moving mark stops: the index is compressed, or the run stopped before.
  virtual void ProgressMarkEnded() = 0;
  // The converted documents the extraction walk could not read, in file order; told once, just
  // before RunEnded, and only when there are any.
  virtual void DocumentsNotRead(const std::vector<DocumentNotRead>& documents) = 0;
  // The run that made its work files has ended, other than by a quit.
  virtual void RunEnded(RunOutcome outcome) = 0;

  // The person's requests, read when the run has let events through.
  virtual bool StopRequested() = 0;
  virtual bool QuitRequested() = 0;

  // A failure that stops the run (its code an IndexRunFailure, never kDocxNotRead), and the
  // path it concerns, if any.
  virtual void ShowFailure(const Status& failure, std::string_view path) = 0;
  // A DOCX document could not be read (failure: a DocxToText failure); true when the run is to
  // stop.
  virtual bool StopAfterDocxProblem(const Status& failure, std::string_view path) = 0;
  // The DOCX reader's questions to the person while a document is read.
  virtual DocxQuestions& Documents() = 0;
};

// The codes of the failures an index run shows through ShowFailure and returns.
enum class IndexRunFailure : std::int32_t {
  kFolderUnreadable = 1,  // a folder of the walk could not be listed; the system's text
  kFileNameInvalid,       // a file name holds a character the index file cannot hold
  kFolderNameInvalid,     // the same for a folder name
  kWorkFileNotMade,       // a work file could not be made beside its final name
  kIndexFileNotOpened,    // the index text's work file could not be opened
  kFileUnreadable,        // a counted file could not be read to its end
  kDocxNotRead,           // a DOCX document could not be read, and the run was to stop
  kTooManyWords,          // the data file would grow past what it can address
  kDataFileNotWritten,    // the data file could not be written
  kIndexFileNotWritten,   // the index text could not be written
  kFilesNotPlaced,        // the finished files could not be given their names
  kOutOfMemory,           // memory ran out during the extraction or the writing
};

// A run's failure, with the text that says what went wrong (the system's, UTF-8).
inline Status RunFailure(IndexRunFailure code, std::string text = {}) {
  return Status(static_cast<std::int32_t>(code), std::move(text));
}
inline IndexRunFailure FailureOf(const Status& status) {
  return static_cast<IndexRunFailure>(status.Code());
}

}  // namespace tovl
