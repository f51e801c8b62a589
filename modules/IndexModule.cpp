/*
 * Drives index creation and file listing for the index window: checks the project, asks before an
 * index is overwritten, and hands the selection to an IndexRun. The run calls back into this
 * module, as its progress listener and as its DOCX question answerer, and those callbacks fill the
 * view's labels and the host's large display. A Running guard keeps blnRunning_ set for the whole
 * of RunIndexing. walking_ is set between each walk's begun and ended callbacks, so that a second
 * click on the start button opens the pause box; that box's Cancel sets stopRequested_, which the
 * run polls through StopRequested. strFileList is 1-based and starts with one empty element: a
 * listing appends its lines there, and a finished index run replaces it with the run's file list.
 */
#include "modules/IndexModule.h"

#include <chrono>
#include <cmath>

#include "common/CharClasses.h"
#include "common/Cp1252.h"
#include "common/FileProc.h"
#include "common/Folder.h"
#include "common/Formatting.h"
#include "common/Language.h"
#include "common/NumberFormat.h"
#include "common/ProgramTextNumbers.h"
#include "common/QuickSort.h"
#include "common/StrProc.h"
#include "index/DataFile.h"
#include "index/ProjectFiles.h"
#include "modules/DocxDialogue.h"
#include "modules/Host.h"
#include "modules/ProjectNameCheck.h"

namespace tovl {
namespace {

// Longer paths are shortened by ShortenPath before they are shown in the current-file label.
constexpr int kMaxCurrentFileLength = 80;

// The seconds since `started`, from the steady clock: a run's time never goes back, whatever
// the wall clock does meanwhile (its second turning, midnight, a change of the time).
double SecondsSince(std::chrono::steady_clock::time_point started) {
  // duration<double> keeps fractions, so 2.5 seconds stays 2.5 rather than being cut to 2.
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

std::string Grouped(std::int64_t n) { return FormatNumber(static_cast<double>(n), 0, true); }

}  // namespace

IndexModule::IndexModule(Host& host, IndexView& view)
    : host_(host), view_(view), run_(*this, host) {}

void IndexModule::Warn(const std::string& text, const std::string& title) {
  host_.MsgBox(text, MsgButtons::OK, MsgIcon::Exclamation, title);
}

std::string IndexModule::PathText(std::string_view path) { return host_.PathText(path); }

// Kept so that RunIndexing can append the run's time to whatever the label last showed.
void IndexModule::ShowCurrentFile(std::string text) {
  currentFile_ = std::move(text);
  view_.ShowCurrentFile(currentFile_);
}

void IndexModule::SetCommonWords(const std::vector<std::string>& commonWords) {
  run_.SetCommonWords(commonWords);
}

// ---- start ---------------------------------------------------------------------------------

RunOutcome IndexModule::CreateIndex(const IndexProject& project) {
  if (blnRunning_) {
    // During a walk the click opens the pause box, which may request a stop; between walks the
    // click is ignored, but Busy is still returned.
    if (walking_) PauseBox();
    return RunOutcome::Busy;
  }
  caption_ = kCreateCaption;
  const FileSelection selection(project);
  // No included subfolders and no files from the top folder means nothing can be selected, so the
  // run is refused before any validation.
  if (!selection.HasIncludedSubfolders() && selection.ExcludesFilesInTopFolder()) {
    Warn("No files are included.", caption_);
    return RunOutcome::Refused;
  }
  // Built from the trimmed fields before validation; with an empty project name the overwrite
  // question is skipped, and ValidateProject then refuses the run.
  const std::string indexFile =
      ProjectFiles(Trim(project.txbOutputFolder), Trim(project.txbProjectName)).index;
  if (!Trim(project.txbProjectName).empty() && FileExists(indexFile)) {
    const std::string question =
        "An index file " + PathText(indexFile) + " exists.  Overwrite this?";
    if (host_.MsgBox(question, MsgButtons::YesNo, MsgIcon::Question, kCreateCaption) !=
        MsgAnswer::Yes) {
      return RunOutcome::Refused;
    }
  }
  // Cleared before each run, so only a run that reports Completed to RunEnded marks an index as
  // created.
  blnIndexCreated = false;
  const RunOutcome outcome = RunIndexing(project, false);
  if (outcome == RunOutcome::FileLimit) ShowFileLimitReached();
  return outcome;
}

void IndexModule::ShowFileLimitReached() {
  view_.ShowNowProcessing("Stopped at" + Str(options.maxNumFiles) + " files.");
  Warn("Too many files!  No more than" + Str(options.maxNumFiles) + " files can be indexed.",
       caption_);
}

// Works on the caller's copy and normalises it in place: text fields are trimmed and folders get a
// trailing separator. A listing checks only the top folder and the exclusions, because it needs no
// name, title or output folder.
bool IndexModule::ValidateProject(IndexProject& project, bool listOnly) {
  ShowCurrentFile("");
  const auto refuse = [&](const std::string& text) {
    Warn(text, caption_);
    return false;
  };
  if (!listOnly) {
    project.txbProjectName = Trim(project.txbProjectName);
    if (project.txbProjectName.empty()) return refuse(GetProgramText(text::kNoProjectName));
    // CheckProjectName shows its own box, so no further warning is given here.
    if (!CheckProjectName(host_, project.txbProjectName)) return false;
    project.txbTitle = Trim(project.txbTitle);
    if (project.txbTitle.empty()) return refuse(GetProgramText(text::kNoTitle));
    if (project.txbTitle.find('"') != std::string::npos) {
      return refuse(
          "The title cannot hold a double quote (\"): the index file has no room for it.");
    }
  }
  project.txbTopFolder = Trim(project.txbTopFolder);
  if (project.txbTopFolder.empty()) return refuse(GetProgramText(text::kNoTopFolder));
  if (!FolderExists(project.txbTopFolder)) return refuse(GetProgramText(text::kTopFolderMissing));
  AddTrailingBackslash(project.txbTopFolder);
  if (!listOnly) {
    project.txbOutputFolder = Trim(project.txbOutputFolder);
    if (project.txbOutputFolder.empty()) return refuse(GetProgramText(text::kNoOutputFolder));
    if (!FolderExists(project.txbOutputFolder))
      return refuse(GetProgramText(text::kOutputFolderMissing));
    AddTrailingBackslash(project.txbOutputFolder);
  }
  // Built from the normalised project, so the relative-path check sees the trimmed top folder with
  // its trailing separator.
  const std::string notRelative = FileSelection(project).FirstAbsoluteExclusion();
  if (!notRelative.empty()) {
    Warn(GetProgramText(text::kNotRelative) + ":" + kCrLf + notRelative,
         GetProgramText(text::kNotRelativeTitle));
    return false;
  }
  return true;
}

void IndexModule::PauseBox() {
  // The run waits inside this box, which its own event processing showed.
  if (host_.MsgBox(GetProgramText(text::kRunPaused), MsgButtons::OKCancel, MsgIcon::Exclamation,
                   "Paused") == MsgAnswer::Cancel) {
    // The run sees this at its next StopRequested poll and stops.
    stopRequested_ = true;
  }
}

RunOutcome IndexModule::RunIndexing(const IndexProject& typed, bool listOnly) {
  // The guard clears blnRunning_ and walking_ on every return, refusals included, so an early exit
  // never leaves the start button stuck in its busy state.
  struct Running {
    explicit Running(IndexModule& module) : module_(module) { module_.blnRunning_ = true; }
    ~Running() { module_.blnRunning_ = module_.walking_ = false; }
    IndexModule& module_;
  } running(*this);
  // A copy, because validation trims and completes the fields and the caller's project must stay
  // as typed.
  IndexProject project = typed;
  blnListOnly_ = listOnly;
  documentsNotReadListed_ = false;
  if (!ValidateProject(project, listOnly)) return RunOutcome::Refused;
  view_.ShowTotalFiles("");
  view_.ShowTotalFileSize("");
  view_.ShowTotalTextSize("");
  view_.ShowNowProcessing("");
  ShowCurrentFile("");
  view_.ShowWordsFound("");
  const FileSelection selection(project);
  projectName_ = project.txbProjectName;
  stopRequested_ = false;
  view_.ClearRequests();
  const auto started = std::chrono::steady_clock::now();
  // Reset to a single empty element so that the lines added later begin at index 1.
  strFileList.assign(1, std::string());
  // A listing stops here; FileCounted has already added each file's line to strFileList during the
  // walk.
  if (listOnly) return run_.ListFiles(selection, options).outcome;

  const IndexRunResult result =
      run_.CreateIndex(selection, ProjectFiles(project.txbOutputFolder, project.txbProjectName),
                       project.txbTitle, options);
  if (result.outcome == RunOutcome::NoFiles) ShowNoFilesMessage(selection, caption_);
  // If the run stopped before counting was over, or the person quit, strFileList keeps only its
  // empty first element and no time is shown.
  if (!result.pastCounting || result.outcome == RunOutcome::Quit) return result.outcome;
  strFileList = run_.FileList();

  const double elapsed = SecondsSince(started);
  // Runs shorter than 5 seconds show no time. For example, 3.2 s gives an empty text, yet the two
  // spaces are still appended to the label.
  const std::string timeText = elapsed >= 5 ? "Time = " + FormatDuration(elapsed) + "." : "";
  ShowCurrentFile(currentFile_ + "  " + timeText);
  view_.SetStartCaption(kCreateCaption);
  return result.outcome;
}

void IndexModule::ShowNoFilesMessage(const FileSelection& selection, const std::string& title) {
  // One of four texts is chosen by two tests: whether there are included subfolders and whether
  // any files are excluded. Subfolders with no exclusions, for example, gives kNoFilesSubfolders.
  const int text = selection.HasIncludedSubfolders()
                       ? (selection.HasExcludedFiles() ? text::kNoFilesSubfoldersExclusions
                                                       : text::kNoFilesSubfolders)
                       : (selection.HasExcludedFiles() ? text::kNoFilesNoSubfoldersExclusions
                                                       : text::kNoFilesNoSubfolders);
  Warn(GetProgramText(text) + ".", title);
}

// ---- what the run tells and asks -----------------------------------------------------------

void IndexModule::CountingBegun() {
  // From here until CountingEnded, a click on the start button opens the pause box.
  walking_ = true;
  view_.SetStartCaption(GetProgramText(text::kWalkCaption));
  view_.ShowNowProcessing(GetProgramText(text::kCountingLabel) + " ...");
}

bool IndexModule::FileCounted(std::string_view relativePath, std::uintmax_t size,
                              std::int32_t count, double totalSize) {
  // In a listing, the display caption is rewritten for each file. For example, count 1 gives "1
  // file, size …" and count 3 gives "3 files, total size …". The return value is whether the large
  // display is still visible.
  if (blnListOnly_) {
    LargeDisplay& display = host_.Display();
    display.caption = Trim(Str(count)) + " file" + (count == 1 ? "" : "s") + ", " +
                      (count > 1 ? "total " : "") + "size " + FormatSize(totalSize, 2);
    strFileList.push_back(display.PathText(relativePath) + " (" +
                          FormatSize(static_cast<double>(size), 2) + ")");
    display.Output(strFileList.back(), 1, true);
    return display.IsVisible();
  }
  // When indexing, the label changes only at every tenth file from the fiftieth on (50, 60, 70 …),
  // and counting always goes on.
  if (count % 10 == 0 && count >= 50) {
    view_.ShowNowProcessing("Counting files to be indexed ..." + Str(count));
  }
  return true;
}

void IndexModule::FilesCounted(std::int32_t count, double totalSize) {
  view_.ShowTotalFiles(GetProgramText(text::kTotalFilesLabel) + ": " + Grouped(count));
  view_.ShowTotalFileSize("Total file size: " + FormatSize(totalSize, 2));
}

void IndexModule::CountingEnded() {
  walking_ = false;
  view_.SetStartCaption(GetProgramText(text::kAfterWalkCaption));
  view_.ShowWordsFound("");
  view_.ShowNowProcessing("");
}

void IndexModule::ExtractionBegun() {
  walking_ = true;
  view_.SetStartCaption(GetProgramText(text::kWalkCaption));
}

void IndexModule::FileBegun(std::int16_t number, std::string_view path, std::uintmax_t size) {
  bool shortened = false;
  // The flag that tells whether the path was shortened is filled but not used; the size is shown
  // with no decimals.
  ShowCurrentFile(PathText(ShortenPath(path, kMaxCurrentFileLength, shortened)) + " (" +
                  FormatSize(static_cast<double>(size), 0) + ")");
  view_.ShowNowProcessing("Now processing file #" + Grouped(number) + ".");
}

void IndexModule::TextSizeGrew(double totalTextSize) {
  view_.ShowTotalTextSize("Total text size: " + FormatSize(totalTextSize, 2));
}

void IndexModule::WordsFound(std::int32_t words, std::int16_t fileNumber) {
  view_.ShowWordsFound("Different words found so far: " + Grouped(words));
  // The star's column is round((fileNumber + words) / 97) mod 24, and the line is always 25
  // characters. For example, file 3 with 2000 words gives 2003 / 97 ≈ 20.65, which rounds to 21:
  // twenty-one spaces, the star, then three spaces.
  const auto a = static_cast<int>(std::nearbyint((fileNumber + words) / 97.0)) % 24;
  view_.ShowProgressMark(std::string(a, ' ') + "*" + std::string(24 - a, ' '));
}

void IndexModule::DataFileWritten(std::int32_t words) {
  view_.ShowNowProcessing(GetProgramText(text::kDifferentWordsLabel) + ": " + Grouped(words));
}

void IndexModule::ExtractionEnded() {
  walking_ = false;
  view_.SetStartCaption(GetProgramText(text::kAfterWalkCaption));
  view_.ShowWordsFound("");
}

void IndexModule::ProgressMarkEnded() { view_.ShowProgressMark(""); }

void IndexModule::DocumentsNotRead(const std::vector<tovl::DocumentNotRead>& documents) {
  LargeDisplay& display = host_.Display();
  display.caption = "Documents not read";
  display.Clear();
  display.Output("These documents could not be read; they are indexed without words:", 2);
  for (const tovl::DocumentNotRead& document : documents) {
    // Reasons arrive as UTF-8 and are converted to CP-1252 before they are added to the display's
    // text.
    display.Output(display.PathText(document.path) + ": " + Utf8ToCp1252(document.reason.Text()),
                   1);
  }
  display.Show();
  // Read through DocumentsNotReadListed; RunIndexing clears it at the start of each run.
  documentsNotReadListed_ = true;
}

void IndexModule::RunEnded(RunOutcome outcome) {
  if (outcome == RunOutcome::Completed) blnIndexCreated = true;
  // Every outcome other than Completed and CompressionFailed is reported as a stop.
  std::string message = outcome == RunOutcome::Completed ? "Data extraction completed."
                        : outcome == RunOutcome::CompressionFailed
                            ? "Compression error when creating index file."
                            : "Data extraction stopped.";
  // The path is built from an empty folder and the project name, not from the output folder.
  if (blnIndexCreated)
    message += "   Index file is " + PathText(ProjectFiles("", projectName_).index) + ".";
  ShowCurrentFile(message);
}

// Either source is enough: the pause box's Cancel or the view's own stop request.
bool IndexModule::StopRequested() { return stopRequested_ || view_.StopRequested(); }

bool IndexModule::QuitRequested() { return view_.QuitRequested(); }

bool IndexModule::ScanBigPart(std::string_view path) { return AskScanBigPart(host_, path); }

bool IndexModule::ScanDespiteChecksum(std::string_view path) {
  return AskScanDespiteChecksum(host_, path);
}

// The host serves as the pace object for the DOCX reader.
Pace& IndexModule::ReadingPace() { return host_; }

void IndexModule::ShowFailure(const Status& failure, std::string_view path) {
  const std::string reason = Utf8ToCp1252(failure.Text());
  switch (FailureOf(failure)) {
    case IndexRunFailure::kFileNameInvalid:
    case IndexRunFailure::kFolderNameInvalid:
      // Invalid file and folder names share one box; only the word "file" or "folder" differs.
      host_.MsgBox(
          PathText(path) + kCrLf + "The " +
              (FailureOf(failure) == IndexRunFailure::kFileNameInvalid ? "file" : "folder") +
              " name contains an invalid character.",
          MsgButtons::OK, MsgIcon::Information, "Invalid file name");
      return;
    case IndexRunFailure::kTooManyWords:
      Warn("Overflow in module WBR." + std::string(kCrLf) + std::string(kTooManyWordsLine),
           "Error");
      return;
    case IndexRunFailure::kDataFileNotWritten:
    case IndexRunFailure::kFilesNotPlaced:
      host_.MsgBox(reason, MsgButtons::OK, MsgIcon::Critical,
                   GetProgramText(text::kDataFileErrorTitle));
      return;
    case IndexRunFailure::kIndexFileNotWritten:
      Warn("Error when writing index file: " + reason, "Error");
      return;
    case IndexRunFailure::kOutOfMemory: Warn(reason, "Error"); return;
    default:  // a folder, a work file or a file that could not be read or written
      Warn(reason + ": " + PathText(path), "Error");
      return;
  }
}

bool IndexModule::StopAfterDocxProblem(const Status& failure, std::string_view path) {
  return ReportDocxProblem(host_, failure, path);
}

// ---- listings ------------------------------------------------------------------------------

RunOutcome IndexModule::ListFiles(const IndexProject& project) {
  caption_ = kListCaption;
  const FileSelection selection(project);
  // The same early check as CreateIndex, made before the large display is set up.
  if (!selection.HasIncludedSubfolders() && selection.ExcludesFilesInTopFolder()) {
    Warn("No files are included.", caption_);
    return RunOutcome::Refused;
  }
  LargeDisplay& display = host_.Display();
  display.caption = kListCaption;
  // While the listing runs, the copy button is disabled and labelled "Pause"; ShowListing enables
  // it again and gives it back its copy caption.
  display.copyEnabled = false;
  display.copyCaption = "Pause";
  display.strBufferFullMessage = "The file list buffer is full.";
  display.strBufferFullMessage2 = "File counting continues ...";
  display.Clear();
  display.Show();

  const RunOutcome outcome = RunIndexing(project, true);
  // Only a completed listing goes on to be sorted and shown; refusals and stops return as they
  // are.
  if (outcome != RunOutcome::Listed) return outcome;
  if (NumFilesCounted() == 0) {
    ShowNoFilesMessage(selection, caption_);
    return RunOutcome::NoFiles;
  }
  std::string closing = "That's all" + Str(NumFilesCounted()) + " of them.  ";
  const auto longest = static_cast<std::int32_t>(run_.LongestPath().size());
  // For example, a longest path of 150 characters ends the sentence with "."; a path longer than
  // 199 characters is also shown on its own line.
  if (longest > 0) {
    closing += "Length of longest filepath is" + Str(longest);
    closing +=
        longest > 199 ? ":" + std::string(kCrLf) + display.PathText(run_.LongestPath()) : ".";
  }
  ShowListing(strFileList, NumFilesCounted(), closing);
  return outcome;
}

void IndexModule::ListIndexedFiles() {
  caption_ = kListIndexedCaption;
  // Minus one for the empty element at index 0.
  const auto count = static_cast<std::int32_t>(strFileList.size()) - 1;
  // Exactly one file gets a box instead of the display; zero files falls through to an empty
  // listing.
  if (count == 1) {
    host_.MsgBox("Only one file was indexed:" + std::string(kCrLf) + PathText(strFileList[1]),
                 MsgButtons::OK, MsgIcon::Information, caption_);
    return;
  }
  LargeDisplay& display = host_.Display();
  display.caption = kListIndexedCaption;
  display.Clear();
  display.Show();
  std::vector<std::string> lines;
  lines.reserve(strFileList.size());
  // Element 0 is converted too, so the lines stay 1-based for ShowListing.
  for (const std::string& path : strFileList) lines.push_back(display.PathText(path));
  ShowListing(lines, count, "That's all" + Str(count) + " of them.  ");
}

void IndexModule::ShowListing(std::vector<std::string>& lines, std::int32_t count,
                              const std::string& closingLine) {
  LargeDisplay& display = host_.Display();
  // With the buffer full, the lines are not sorted or shown again. The text is cut at the first
  // buffer-full note and the note is appended once, so it never appears twice.
  if (display.blnReportBufferFull) {
    std::string text = display.Text();
    const std::size_t note = text.find(display.strBufferFullMessage);
    if (note != std::string::npos) text.resize(note);
    display.SetText(text + display.strBufferFullMessage);
  } else {
    SortAscendingEx(lines, 1, count, true, 1);
    display.Clear();
    display.copyCaption = "Pause";
    display.DisplayArray(lines, 1, count, closingLine, false);
  }
  // A listing's caption was rewritten by FileCounted to the count and the size, so it is added
  // here as "To be indexed: …". The two fixed captions add nothing.
  if (display.caption != kListCaption && display.caption != kListIndexedCaption) {
    std::string text = display.Text() + kCrLf + "To be indexed: " + display.caption;
    if (display.blnReportBufferFull) {
      text += std::string(kCrLf) +
              "This is a large number of files. Indexing would probably take a long time.";
    }
    display.SetText(std::move(text));
  }
  // Restores the copy button that ListFiles disabled and labelled "Pause".
  display.copyCaption = "Copy to clipboard";
  display.copyEnabled = true;
}

}  // namespace tovl
