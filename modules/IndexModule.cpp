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
#include "index/IndexFilePlacing.h"
#include "modules/ControlNames.h"
#include "modules/Host.h"
#include "modules/ProjectNameCheck.h"

namespace tovl {
namespace {

constexpr int kMaxCurrentFileLength = 80;

// The seconds since `started`, from the steady clock: a run's time never goes back, whatever
// the wall clock does meanwhile (its second turning, midnight, a change of the time).
double SecondsSince(std::chrono::steady_clock::time_point started) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

void Warn(const std::string& text, const std::string& title) {
  MsgBox(text, MsgButtons::OK, MsgIcon::Exclamation, title);
}

void SetLabel(std::string_view control, std::string_view text) {
  CurrentHost().SetText(control, text);
}

std::string Grouped(std::int64_t n) { return FormatNumber(static_cast<double>(n), 0, true); }

// A path inside a message or a label, in the form the host's texts hold one.
std::string PathText(std::string_view path) { return CurrentHost().PathText(path); }

}  // namespace

IndexModule::IndexModule() : run_(*this, CurrentHost()) {}

void IndexModule::SetCommonWords(std::vector<std::string> strCommonWords) {
  run_.SetCommonWords(std::move(strCommonWords));
}

// ---- start ---------------------------------------------------------------------------------

RunOutcome IndexModule::cmdExtractData_Click(const IndexProject& project) {
  if (blnRunning_) {
    if (CurrentHost().Text(control::cmdExtractData) == GetProgramText(text::kWalkCaption)) PauseBox();
    return RunOutcome::Busy;
  }
  caption_ = kCreateCaption;
  const FileSelection selection(project);
  if (!selection.HasIncludedSubfolders() && selection.ExcludesFilesInTopFolder()) {
    Warn("No files are included.", caption_);
    return RunOutcome::Refused;
  }
  const std::string indexFile = ProjectFiles(Trim(project.txbOutputFolder), Trim(project.txbProjectName)).index;
  if (!Trim(project.txbProjectName).empty() && FileExists(indexFile)) {
    const std::string question = "An index file " + PathText(indexFile) + " exists.  Overwrite this?";
    if (MsgBox(question, MsgButtons::YesNo, MsgIcon::Question, kCreateCaption) != MsgAnswer::Yes) {
      return RunOutcome::Refused;
    }
  }
  blnIndexCreated = false;
  const RunOutcome outcome = RunIndexing(project, false);
  if (outcome == RunOutcome::FileLimit) ShowFileLimitReached();
  return outcome;
}

void IndexModule::ShowFileLimitReached() {
  SetLabel(control::lblNowProcessingFile, "Stopped at" + Str(options.maxNumFiles) + " files.");
  Warn("Too many files!  No more than" + Str(options.maxNumFiles) + " files can be indexed.", caption_);
}

bool IndexModule::ValidateProject(IndexProject& project, bool listOnly) {
  SetLabel(control::lblCurrentFile, "");
  const auto refuse = [&](const std::string& text) {
    Warn(text, caption_);
    return false;
  };
  if (!listOnly) {
    project.txbProjectName = Trim(project.txbProjectName);
    if (project.txbProjectName.empty()) return refuse(GetProgramText(text::kNoProjectName));
    if (!CheckProjectName(project.txbProjectName)) return false;
    project.txbTitle = Trim(project.txbTitle);
    if (project.txbTitle.empty()) return refuse(GetProgramText(text::kNoTitle));
    if (project.txbTitle.find('"') != std::string::npos) {
      return refuse("The title cannot hold a double quote (\"): the index file has no room for it.");
    }
  }
  project.txbTopFolder = Trim(project.txbTopFolder);
  if (project.txbTopFolder.empty()) return refuse(GetProgramText(text::kNoTopFolder));
  if (!FolderExists(project.txbTopFolder)) return refuse(GetProgramText(text::kTopFolderMissing));
  AddTrailingBackslash(project.txbTopFolder);
  if (!listOnly) {
    project.txbOutputFolder = Trim(project.txbOutputFolder);
    if (project.txbOutputFolder.empty()) return refuse(GetProgramText(text::kNoOutputFolder));
    if (!FolderExists(project.txbOutputFolder)) return refuse(GetProgramText(text::kOutputFolderMissing));
    AddTrailingBackslash(project.txbOutputFolder);
  }
  const std::string notRelative = FileSelection(project).FirstAbsoluteExclusion();
  if (!notRelative.empty()) {
    Warn(GetProgramText(text::kNotRelative) + ":" + kCrLf + notRelative, GetProgramText(text::kNotRelativeTitle));
    return false;
  }
  return true;
}

void IndexModule::PauseBox() {
  // The run waits inside this box, which its own event processing showed.
  if (MsgBox(GetProgramText(text::kRunPaused), MsgButtons::OKCancel, MsgIcon::Exclamation, "Paused") ==
      MsgAnswer::Cancel) {
    CurrentHost().SetFlag(flag::blnStopRun, true);
  }
}

RunOutcome IndexModule::RunIndexing(const IndexProject& typed, bool listOnly) {
  struct Running {
    explicit Running(bool& flag) : flag_(flag) { flag_ = true; }
    ~Running() { flag_ = false; }
    bool& flag_;
  } running(blnRunning_);
  IndexProject project = typed;
  blnListOnly_ = listOnly;
  if (!ValidateProject(project, listOnly)) return RunOutcome::Refused;
  for (const std::string_view label : {control::lblTotalNumFiles, control::lblTotalFileSize, control::lblTotalTextSize,
                            control::lblNowProcessingFile, control::lblCurrentFile, control::lblDifferentWordsFoundSoFar}) {
    SetLabel(label, "");
  }
  const FileSelection selection(project);
  projectName_ = project.txbProjectName;
  CurrentHost().SetFlag(flag::blnStopRun, false);
  CurrentHost().SetFlag(flag::blnQuit, false);
  const auto started = std::chrono::steady_clock::now();
  strFileList.assign(1, std::string());
  if (listOnly) return run_.ListFiles(selection, options).outcome;

  const IndexRunResult result = run_.CreateIndex(
      selection, ProjectFiles(project.txbOutputFolder, project.txbProjectName), project.txbTitle,
      options);
  if (result.outcome == RunOutcome::NoFiles) ShowNoFilesMessage(selection, caption_);
  if (!result.pastCounting || result.outcome == RunOutcome::Quit) return result.outcome;
  strFileList = run_.FileList();

  const double elapsed = SecondsSince(started);
  const std::string timeText = elapsed >= 5 ? "Time = " + FormatDuration(elapsed) + "." : "";
  SetLabel(control::lblCurrentFile, CurrentHost().Text(control::lblCurrentFile) + "  " + timeText);
  SetLabel(control::cmdExtractData, kCreateCaption);
  return result.outcome;
}

void IndexModule::ShowNoFilesMessage(const FileSelection& selection, const std::string& title) {
  const int text = selection.HasIncludedSubfolders()
                       ? (selection.HasExcludedFiles() ? text::kNoFilesSubfoldersExclusions : text::kNoFilesSubfolders)
                       : (selection.HasExcludedFiles() ? text::kNoFilesNoSubfoldersExclusions : text::kNoFilesNoSubfolders);
  Warn(GetProgramText(text) + ".", title);
}

// ---- what the run tells and asks -----------------------------------------------------------

void IndexModule::CountingBegun() {
  SetLabel(control::cmdExtractData, GetProgramText(text::kWalkCaption));
  SetLabel(control::lblNowProcessingFile, GetProgramText(text::kCountingLabel) + " ...");
}

bool IndexModule::FileCounted(std::string_view relativePath, std::uintmax_t size,
                              std::int32_t count, double totalSize) {
  if (blnListOnly_) {
    LargeDisplay& display = CurrentHost().Display();
    display.caption = Trim(Str(count)) + " file" + (count == 1 ? "" : "s") + ", " +
                      (count > 1 ? "total " : "") + "size " + FormatSize(totalSize, 2);
    strFileList.push_back(display.PathText(relativePath) + " (" +
                          FormatSize(static_cast<double>(size), 2) + ")");
    display.Output(strFileList.back(), 1, true);
    return display.IsVisible();
  }
  if (count % 10 == 0 && count >= 50) {
    SetLabel(control::lblNowProcessingFile, "Counting files to be indexed ..." + Str(count));
  }
  return true;
}

void IndexModule::FilesCounted(std::int32_t count, double totalSize) {
  SetLabel(control::lblTotalNumFiles, GetProgramText(text::kTotalFilesLabel) + ": " + Grouped(count));
  SetLabel(control::lblTotalFileSize, "Total file size: " + FormatSize(totalSize, 2));
}

void IndexModule::CountingEnded() {
  SetLabel(control::cmdExtractData, GetProgramText(text::kAfterWalkCaption));
  SetLabel(control::lblDifferentWordsFoundSoFar, "");
  SetLabel(control::lblNowProcessingFile, "");
}

void IndexModule::ExtractionBegun() {
  SetLabel(control::cmdExtractData, GetProgramText(text::kWalkCaption));
}

void IndexModule::FileBegun(std::int16_t number, std::string_view path, std::uintmax_t size) {
  bool shortened = false;
  SetLabel(control::lblCurrentFile, PathText(ShortenPath(path, kMaxCurrentFileLength, shortened)) +
                                        " (" + FormatSize(static_cast<double>(size), 0) + ")");
  SetLabel(control::lblNowProcessingFile, "Now processing file #" + Grouped(number) + ".");
}

void IndexModule::TextSizeGrew(double totalTextSize) {
  SetLabel(control::lblTotalTextSize, "Total text size: " + FormatSize(totalTextSize, 2));
}

void IndexModule::WordsFound(std::int32_t words, std::int16_t fileNumber) {
  SetLabel(control::lblDifferentWordsFoundSoFar, "Different words found so far: " + Grouped(words));
  const auto a = static_cast<int>(std::nearbyint((fileNumber + words) / 97.0)) % 24;
  SetLabel(control::lblAsterisks, std::string(a, ' ') + "*" + std::string(24 - a, ' '));
}

void IndexModule::DataFileWritten(std::int32_t words) {
  SetLabel(control::lblNowProcessingFile,
           GetProgramText(text::kDifferentWordsLabel) + ": " + Grouped(words));
}

void IndexModule::ExtractionEnded() {
  SetLabel(control::cmdExtractData, GetProgramText(text::kAfterWalkCaption));
  SetLabel(control::lblDifferentWordsFoundSoFar, "");
}

void IndexModule::ProgressMarkEnded() { SetLabel(control::lblAsterisks, ""); }

void IndexModule::RunEnded(RunOutcome outcome) {
  if (outcome == RunOutcome::Completed) blnIndexCreated = true;
  std::string message = outcome == RunOutcome::Completed           ? "Data extraction completed."
                        : outcome == RunOutcome::CompressionFailed ? "Compression error when creating index file."
                                                                   : "Data extraction stopped.";
  if (blnIndexCreated) message += "   Index file is " + PathText(projectName_ + "_index.tovl") + ".";
  SetLabel(control::lblCurrentFile, message);
}

bool IndexModule::StopRequested() { return CurrentHost().Flag(flag::blnStopRun); }

bool IndexModule::QuitRequested() { return CurrentHost().Flag(flag::blnQuit); }

void IndexModule::ShowFailure(const Status& failure, std::string_view path) {
  const std::string reason = Utf8ToCp1252(failure.Text());
  switch (FailureOf(failure)) {
    case IndexRunFailure::kFileNameInvalid:
    case IndexRunFailure::kFolderNameInvalid:
      MsgBox(PathText(path) + kCrLf + "The " +
                 (FailureOf(failure) == IndexRunFailure::kFileNameInvalid ? "file" : "folder") +
                 " name contains an invalid character.",
             MsgButtons::OK, MsgIcon::Information, "Invalid file name");
      return;
    case IndexRunFailure::kTooManyWords:
      Warn("Overflow in module WBR." + std::string(kCrLf) + std::string(kTooManyWordsLine), "Error");
      return;
    case IndexRunFailure::kDataFileNotWritten:
    case IndexRunFailure::kFilesNotPlaced:
      MsgBox(reason, MsgButtons::OK, MsgIcon::Critical, GetProgramText(text::kDataFileErrorTitle));
      return;
    case IndexRunFailure::kIndexFileNotWritten:
      Warn("Error when writing index file: " + reason, "Error");
      return;
    case IndexRunFailure::kOutOfMemory:
      Warn(reason, "Error");
      return;
    default:  // a folder, a work file or a file that could not be read or written
      Warn(reason + ": " + PathText(path), "Error");
      return;
  }
}

bool IndexModule::StopAfterDocxProblem(const Status& failure, std::string_view path) {
  return ReportDocxProblem(failure, path);
}

// ---- listings ------------------------------------------------------------------------------

RunOutcome IndexModule::ListFiles(const IndexProject& project) {
  caption_ = kListCaption;
  const FileSelection selection(project);
  if (!selection.HasIncludedSubfolders() && selection.ExcludesFilesInTopFolder()) {
    Warn("No files are included.", caption_);
    return RunOutcome::Refused;
  }
  LargeDisplay& display = CurrentHost().Display();
  display.caption = kListCaption;
  display.copyEnabled = false;
  display.copyCaption = "Pause";
  display.strBufferFullMessage = "The file list buffer is full.";
  display.strBufferFullMessage2 = "File counting continues ...";
  display.Clear();
  display.Show();

  const RunOutcome outcome = RunIndexing(project, true);
  if (outcome != RunOutcome::Listed) return outcome;
  if (NumFilesCounted() == 0) {
    ShowNoFilesMessage(selection, caption_);
    return RunOutcome::NoFiles;
  }
  std::string closing = "That's all" + Str(NumFilesCounted()) + " of them.  ";
  const auto longest = static_cast<std::int32_t>(run_.LongestPath().size());
  if (longest > 0) {
    closing += "Length of longest filepath is" + Str(longest);
    closing += longest > 199 ? ":" + std::string(kCrLf) + display.PathText(run_.LongestPath()) : ".";
  }
  ShowListing(strFileList, NumFilesCounted(), closing);
  return outcome;
}

void IndexModule::ListIndexedFiles() {
  caption_ = kListIndexedCaption;
  const auto count = static_cast<std::int32_t>(strFileList.size()) - 1;
  if (count == 1) {
    MsgBox("Only one file was indexed:" + std::string(kCrLf) + PathText(strFileList[1]),
           MsgButtons::OK, MsgIcon::Information, caption_);
    return;
  }
  LargeDisplay& display = CurrentHost().Display();
  display.caption = kListIndexedCaption;
  display.Clear();
  display.Show();
  std::vector<std::string> lines;
  lines.reserve(strFileList.size());
  for (const std::string& path : strFileList) lines.push_back(display.PathText(path));
  ShowListing(lines, count, "That's all" + Str(count) + " of them.  ");
}

void IndexModule::ShowListing(std::vector<std::string>& lines, std::int32_t count,
                              const std::string& closingLine) {
  LargeDisplay& display = CurrentHost().Display();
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
  if (display.caption != kListCaption && display.caption != kListIndexedCaption) {
    std::string text = display.Text() + kCrLf + "To be indexed: " + display.caption;
    if (display.blnReportBufferFull) {
      text += std::string(kCrLf) + "This is a large number of files. Indexing would probably take a long time.";
    }
    display.SetText(std::move(text));
  }
  display.copyCaption = "Copy to clipboard";
  display.copyEnabled = true;
}

}  // namespace tovl
