#pragma once
// The index module's controller: checks a project, asks before overwriting its index, and
// hands the selection to an IndexRun (index/IndexRun), whose steps it shows; the same for the
// listing of the files a run would take.
//
// It talks to the person through the host (boxes, the large display) and the index window's
// view (the progress labels, the start button's caption, the quit request); the pause box's
// Cancel stops the run.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "index/FileSelection.h"
#include "index/IndexRun.h"
#include "index/IndexRunProgress.h"
#include "modules/IndexProject.h"
#include "modules/IndexView.h"

namespace tovl {

class Host;

class IndexModule final : private IndexRunProgress, private DocxQuestions {
 public:
  static constexpr std::int32_t kMaxNumFiles = IndexRunOptions::kMaxNumFiles;
  static constexpr const char* kCreateCaption = "Create index file";
  static constexpr const char* kListCaption = "List files";
  static constexpr const char* kListIndexedCaption = "List files which were indexed";

  IndexModule(Host& host, IndexView& view);

  // The start button: the checks, the overwrite question, the run, the file-limit report. A
  // click while a run is going never starts another: during a walk it shows the "Paused" box,
  // whose Cancel stops the run; between the walks it does nothing.
  RunOutcome CreateIndex(const IndexProject& project);
  bool IsRunning() const { return blnRunning_; }
  // "List files": counts and lists in the large display what a run would take.
  RunOutcome ListFiles(const IndexProject& project);
  // Whether the last walk stopped at the most files a run takes with more files to take, and
  // the box that tells a run so.
  bool FileLimitReached() const { return run_.FileLimitReached(); }
  void ShowFileLimitReached();
  // "List files which were indexed": the file list of the last completed run.
  void ListIndexedFiles();

  void SetCommonWords(const std::vector<std::string>& commonWords);

  IndexRunOptions options;
  bool blnIndexCreated = false;
  // 1-based: after a run the path of each file indexed, relative to the top folder; after a
  // listing the line shown for each file.
  std::vector<std::string> strFileList{std::string()};
  // Whether the last run listed documents it could not read in the large display.
  bool DocumentsNotReadListed() const { return documentsNotReadListed_; }
  std::int32_t NumFilesCounted() const { return run_.NumFilesCounted(); }
  const Lexicon& lexicon() const { return run_.lexicon(); }

 private:
  RunOutcome RunIndexing(const IndexProject& project, bool listOnly);
  bool ValidateProject(IndexProject& project, bool listOnly);
  void PauseBox();
  void ShowNoFilesMessage(const FileSelection& selection, const std::string& title);
  void Warn(const std::string& text, const std::string& title);
  // A path inside a message or a label, in the form the host's texts hold one.
  std::string PathText(std::string_view path);
  // Shows the text in the current-file label, and keeps it: the run's time goes after it.
  void ShowCurrentFile(std::string text);
  // Sorts the lines 1 .. count and shows them in the large display.
  void ShowListing(std::vector<std::string>& lines, std::int32_t count,
                   const std::string& closingLine);

  // What the run tells and asks as it goes.
  void CountingBegun() override;
  bool FileCounted(std::string_view relativePath, std::uintmax_t size, std::int32_t count,
                   double totalSize) override;
  void FilesCounted(std::int32_t count, double totalSize) override;
  void CountingEnded() override;
  void ExtractionBegun() override;
  void FileBegun(std::int16_t number, std::string_view path, std::uintmax_t size) override;
  void TextSizeGrew(double totalTextSize) override;
  void WordsFound(std::int32_t words, std::int16_t fileNumber) override;
  void DataFileWritten(std::int32_t words) override;
  void ExtractionEnded() override;
  void ProgressMarkEnded() override;
  // Lists them in the large display, which the run's end leaves open.
  void DocumentsNotRead(const std::vector<DocumentNotRead>& documents) override;
  void RunEnded(RunOutcome outcome) override;
  // The pause box's Cancel, or the view's stop; also the DOCX reader's.
  bool StopRequested() override;
  bool QuitRequested() override;
  void ShowFailure(const Status& failure, std::string_view path) override;
  bool StopAfterDocxProblem(const Status& failure, std::string_view path) override;
  DocxQuestions& Documents() override { return *this; }
  // The DOCX reader's questions, in the dialogue's boxes.
  bool ScanBigPart(std::string_view path) override;
  bool ScanDespiteChecksum(std::string_view path) override;
  Pace& ReadingPace() override;

  Host& host_;
  IndexView& view_;
  IndexRun run_;
  bool blnRunning_ = false;
  // Whether a walk goes, when a click of the start button pauses the run.
  bool walking_ = false;
  bool stopRequested_ = false;
  std::string currentFile_;
  bool blnListOnly_ = false;
  bool documentsNotReadListed_ = false;
  std::string caption_;
  std::string projectName_;
};

}  // namespace tovl
