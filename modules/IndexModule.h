#pragma once
// The index run: checks a project, counts the files it selects, reads each one into the
// lexicon and the occurrence store, and writes the index file and the data file. The same
// driver serves the list-only run, which only counts and lists.
//
// The run talks to the person through the host: its boxes, its progress labels, the start
// button's caption, and the flags "blnStopRun" (pause box Cancel) and "blnQuit" (Quit).
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "doctext/LineReader.h"
#include "index/Lexicon.h"
#include "index/OccurrenceStore.h"
#include "index/WordExtractor.h"
#include "modules/IndexProject.h"

namespace tovl {

class IndexFileWriter;
class StagedFile;
struct ProjectFiles;

enum class RunOutcome {
  Refused,            // a check failed, or the person declined; nothing was written
  NoFiles,            // the counting walk admitted no file
  Listed,             // a list-only run ended
  Completed,          // index file compressed, data file with its trailer
  Stopped,            // stopped by the person or an error; the earlier index left as it was
  CompressionFailed,  // the index could not be compressed; the earlier index left as it was
  Quit,               // left at once; the earlier index left as it was
  FileLimit,          // too many files; nothing written
  Busy,               // a click while a run is going: it paused the run or did nothing
};

class IndexModule {
 public:
  static constexpr std::int32_t kMaxNumFiles = 32000;
  static constexpr const char* kCreateCaption = "Create index file";
  static constexpr const char* kListCaption = "List files";
  static constexpr const char* kListIndexedCaption = "List files which were indexed";

  // The start button: the checks, the overwrite question, the run, the file-limit report. A
  // click while a run is going never starts another: during a walk it shows the "Paused" box,
  // whose Cancel stops the run; between the walks it does nothing.
  RunOutcome cmdExtractData_Click(const IndexProject& project);
  bool IsRunning() const { return blnRunning_; }
  // "List files": counts and lists in the large display what a run would take.
  RunOutcome ListFiles(const IndexProject& project);
  // Whether the last walk stopped at lngMaxNumFiles with more files to take, and the box that
  // tells a run so.
  bool FileLimitReached() const { return blnFileLimitReached_; }
  void ShowFileLimitReached();
  // "List files which were indexed": the file list of the last completed run.
  void ListIndexedFiles();

  void SetCommonWords(std::vector<std::string> strCommonWords);

  std::int32_t lngMaxNumFiles = kMaxNumFiles;
  // How long a completed run waits for another run of its project to finish putting its files
  // in place before it gives up.
  std::chrono::milliseconds placingWait{10000};
  bool blnIndexCreated = false;
  std::int32_t lngNumFilesCounted = 0;
  double dblTotalFileSize = 0;
  double dblTotalTextSize = 0;
  // 1-based: after a run the path of each file indexed, relative to the top folder; after a
  // listing the line shown for each file.
  std::vector<std::string> strFileList{std::string()};
  const Lexicon& lexicon() const { return lexicon_; }

 private:
  RunOutcome RunIndexing(const IndexProject& project, bool listOnly);
  bool ValidateProject(IndexProject& project, bool listOnly);
  void WalkFolder(const FileSelection& selection, const std::string& folder);
  void CountFile(const FileSelection& selection, const std::string& path, std::uintmax_t size,
                 int kind);
  // The steps of a run after the counting walk: the work files, the extraction walk, the
  // writing, the compression and the placing of the files, the end message.
  RunOutcome ExtractAndFinish(const IndexProject& project, const FileSelection& selection);
  bool CreateWorkFiles(const ProjectFiles& files, StagedFile& stagedText, StagedFile& stagedData,
                       IndexFileWriter& writer);
  void ExtractWords(IndexFileWriter& writer, const FileSelection& selection);
  void WriteDataFileAndLexicon(const IndexProject& project, IndexFileWriter& writer,
                               const std::string& dataWorkPath);
  void CloseIndexFile(IndexFileWriter& writer);
  RunOutcome CompressAndPlace(StagedFile& stagedText, StagedFile& stagedData, const ProjectFiles& files);
  void ShowEndOfRun(const IndexProject& project, RunOutcome outcome);
  RunOutcome StopForLackOfMemory();
  // Reads one counted file, never more of it than was counted.
  void ProcessFile(const std::string& path, int textKind, std::uintmax_t countedSize);
  void ReadTextSource(const std::string& path, int textKind, std::uintmax_t countedSize);
  // A line as the reader gives it: whole, or a piece of a line too long to be held at once.
  enum class LinePart { kWhole, kGoesOn, kLastPiece };
  // Trims, repairs and lower-cases one line, or a piece of one, and cuts it into words; false
  // when the rest of the file is not to be read (only a whole line can say so).
  bool ProcessLine(std::string_view line, LinePart part = LinePart::kWhole);
  bool AddWord(const WordKey& word);
  void ShowWordsFoundSoFar();
  void PauseBox();
  void ShowNoFilesMessage(const FileSelection& selection, const std::string& title);
  // Sorts the lines 1 .. count and shows them in the large display.
  void ShowListing(std::vector<std::string>& lines, std::int32_t count, const std::string& closingLine);

  // Flags set by the person arrive while events are processed; the run keeps copies that it
  // refreshes only then.
  bool StopOrQuit();
  bool Quit();
  void SetStop();
  void SetQuit();
  void RefreshFlags();

  bool blnRunning_ = false;
  bool blnListOnly_ = false;
  bool blnExtractionPhase_ = false;
  bool blnFileLimitReached_ = false;
  bool blnStopRun_ = false;
  bool blnQuit_ = false;
  std::uint64_t flagsEventCount_ = 0;
  std::int32_t lngLongestPathLength_ = -1;
  std::string strLongestPath_;
  // A file the counting walk admitted: how its text is read, its full path, and its size then.
  struct CountedFile {
    int textKind;
    std::string path;
    std::uintmax_t size;
  };
  std::vector<CountedFile> countedFiles_;
  std::string caption_;
  std::int16_t intFileNumber_ = 0;
  std::int32_t wordsShown_ = 0;
  Lexicon lexicon_;
  OccurrenceStore store_;
  WordExtractor extractor_;
  LineReader reader_;     // one for every file, so that its block is taken once
  std::string repaired_;  // a line whose UTF-8 is repaired
  std::string prepared_;  // the line being cut into words
};

}  // namespace tovl
