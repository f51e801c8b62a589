#pragma once
// An index run: the counting walk over a selection, then the extraction walk that reads and
// cuts into words every file counted, the index text and the data file written under work
// names, the index compressed, and both files put in place. A listing is the counting walk
// alone. The run breathes through a Pace and tells its steps, and asks, through an
// IndexRunProgress; it never talks to the person itself.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Pace.h"
#include "common/Status.h"
#include "doctext/DocumentKind.h"
#include "doctext/DocumentText.h"
#include "doctext/Docx.h"
#include "index/FileReadAhead.h"
#include "index/FileSelection.h"
#include "index/IndexRunProgress.h"
#include "index/Lexicon.h"
#include "index/OccurrenceStore.h"
#include "index/TextCutter.h"

namespace tovl {

class IndexFileWriter;
class StagedFile;
struct ProjectFiles;

enum class RunOutcome {
  Refused,            // a check failed, or the person declined; nothing was written
  NoFiles,            // the counting walk admitted no file
  Listed,             // a listing ended
  Completed,          // index file compressed, data file with its trailer
  Stopped,            // stopped by the person or an error; the earlier index left as it was
  CompressionFailed,  // the index could not be compressed; the earlier index left as it was
  Quit,               // left at once; the earlier index left as it was
  FileLimit,          // too many files; nothing written
  Busy,               // a click while a run is going: it paused the run or did nothing
};

// One thread for each core, from one to four.
int DefaultConversionWorkers();

struct IndexRunOptions {
  // A run takes no more files than this.
  static constexpr std::int32_t kMaxNumFiles = 32000;
  std::int32_t maxNumFiles = kMaxNumFiles;
  DocxLimits docxLimits;
  ConversionBounds conversionBounds;
  // The threads that convert documents ahead of the reading, which has a thread of its own.
  int conversionWorkers = DefaultConversionWorkers();
  // How long a completed run waits for another run of its project to finish putting its files
  // in place before it gives up.
  std::chrono::milliseconds placingWait{10000};
};

struct IndexRunResult {
  RunOutcome outcome;
  // The failure that stopped the run (its code an IndexRunFailure), or ok.
  Status status;
  // Whether the run went on past its counting walk, to its work files and beyond.
  bool pastCounting = false;
};

class IndexRun {
 public:
  IndexRun(IndexRunProgress& progress, Pace& pace) : progress_(progress), pace_(pace) {}

  void SetCommonWords(const std::vector<std::string>& commonWords);

  // The counting walk alone: Listed, or Stopped by a stop request or a failure.
  IndexRunResult ListFiles(const FileSelection& selection, const IndexRunOptions& options);
  // The whole run: the index of the files the selection takes, titled `title`, written as
  // `files`. NoFiles, FileLimit and Quit write nothing.
  IndexRunResult CreateIndex(const FileSelection& selection, const ProjectFiles& files,
                             std::string_view title, const IndexRunOptions& options);

  std::int32_t NumFilesCounted() const { return static_cast<std::int32_t>(countedFiles_.size()); }
  // Whether the last walk stopped at the most files a run takes, with more to take.
  bool FileLimitReached() const { return fileLimitReached_; }
  // 1-based: after an extraction walk the path of each file indexed, relative to the top folder.
  const std::vector<std::string>& FileList() const { return fileList_; }
  // The longest path of a file the last walk met, taken or not.
  const std::string& LongestPath() const { return longestPath_; }
  const Lexicon& lexicon() const { return lexicon_; }

 private:
  void StartWalk(const IndexRunOptions& options);
  void CountFiles(const FileSelection& selection);
  void WalkFolder(const FileSelection& selection, const std::string& folder);
  void CountFile(const FileSelection& selection, CountedFile file);
  RunOutcome ExtractAndFinish(const FileSelection& selection, const ProjectFiles& files,
                              std::string_view title);
  bool CreateWorkFiles(const ProjectFiles& files, StagedFile& stagedText, StagedFile& stagedData,
                       IndexFileWriter& writer);
  void ExtractWords(IndexFileWriter& writer, const FileSelection& selection);
  void WriteDataFileAndLexicon(std::string_view title, IndexFileWriter& writer,
                               const std::string& dataWorkPath);
  void CloseIndexFile(IndexFileWriter& writer);
  RunOutcome CompressAndPlace(StagedFile& stagedText, StagedFile& stagedData,
                              const ProjectFiles& files, std::string_view title);
  RunOutcome StopForLackOfMemory();
  // Takes one counted file's words from the reader, never more of the file than was counted; a
  // converted document that cannot be read is kept for the list told at the run's end.
  void ReadFile(const CountedFile& file, FileReadAhead& ahead);
  void ReadDocx(const CountedFile& file, std::uintmax_t size);
  // The reader's next piece, letting events through while it waits; nullopt once the run stops.
  std::optional<FileReadAhead::Piece> NextPiece(FileReadAhead& ahead);
  // Adds the words to the lexicon; false when the run stops.
  bool TakeWords(const WordBatch& words);
  bool AddWord(const WordKey& word);
  // After each line, or piece of one, that gave words.
  void LineTaken();
  void ShowWordsFoundSoFar();

  // The person's requests arrive while events are processed; the run keeps copies that it
  // refreshes only then. A failure stops the run as a stop request does.
  void RefreshRequests();
  bool StopOrQuit();
  bool Quit();
  void Fail(Status failure, std::string_view path = {});

  IndexRunProgress& progress_;
  Pace& pace_;
  IndexRunOptions options_;
  bool stop_ = false;
  bool quit_ = false;
  std::uint64_t requestsEventCount_ = 0;
  Status failure_;

  std::vector<CountedFile> countedFiles_;
  double totalFileSize_ = 0;
  double totalTextSize_ = 0;
  bool fileLimitReached_ = false;
  std::string longestPath_;
  std::vector<std::string> fileList_{std::string()};
  std::vector<DocumentNotRead> documentsNotRead_;

  std::int16_t fileNumber_ = 0;
  std::int32_t wordsShown_ = 0;
  Lexicon lexicon_;
  OccurrenceStore store_;
  std::vector<std::string> commonWords_;
  TextCutter cutter_;  // the DOCX documents', read on this thread
};

}  // namespace tovl
