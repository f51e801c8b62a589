#include "modules/IndexModule.h"

#include <chrono>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <new>
#include <system_error>

#include "common/CharClasses.h"
#include "common/Compressor.h"
#include "common/Cp1252.h"
#include "common/FileProc.h"
#include "common/Folder.h"
#include "common/Formatting.h"
#include "common/Language.h"
#include "common/NumberFormat.h"
#include "common/ProgramTextNumbers.h"
#include "common/QuickSort.h"
#include "common/SpecifySoftware.h"
#include "common/StagedFile.h"
#include "common/StrProc.h"
#include "doctext/Docx.h"
#include "doctext/DocxDetect.h"
#include "doctext/IsTextFileFns.h"
#include "doctext/LineReader.h"
#include "doctext/Utf8Repair.h"
#include "index/DataFile.h"
#include "index/IndexFilePlacing.h"
#include "index/IndexFileWriter.h"
#include "modules/ControlNames.h"
#include "modules/DocxDialogue.h"
#include "modules/Host.h"
#include "modules/ProjectNameCheck.h"

namespace fs = std::filesystem;

namespace tovl {
namespace {

constexpr int kDocxTextKind = 1;
constexpr int kMaxCurrentFileLength = 80;
constexpr std::int32_t kWordsBetweenDisplays = 90;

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

// Whether the line starts with its "c", and lower-cased and without its blanks reads
// "content-transfer-encoding:base64": a mail's attachments follow it.
bool AnnouncesAttachments(std::string_view line) {
  constexpr std::string_view kAnnouncement = "content-transfer-encoding:base64";
  if (line.empty() || LowerCaseChar(line[0]) != 'c') return false;
  std::size_t matched = 0;
  for (const char c : line) {
    if (c == ' ') continue;
    if (matched == kAnnouncement.size() || LowerCaseChar(c) != kAnnouncement[matched]) return false;
    ++matched;
  }
  return matched == kAnnouncement.size();
}

// A path inside a message or a label, in the form the host's texts hold one.
std::string PathText(std::string_view path) { return CurrentHost().PathText(path); }

bool HasCharacterTheIndexCannotHold(std::string_view name) {
  return name.find_first_of("\"\r\n") != std::string_view::npos;
}

}  // namespace

void IndexModule::SetCommonWords(std::vector<std::string> strCommonWords) {
  extractor_.SetCommonWords(std::move(strCommonWords));
}

// ---- flags -------------------------------------------------------------------------------

void IndexModule::RefreshFlags() {
  Host& host = CurrentHost();
  if (host.EventCount() == flagsEventCount_) return;
  flagsEventCount_ = host.EventCount();
  blnStopRun_ = blnStopRun_ || host.Flag(flag::blnStopRun);
  blnQuit_ = blnQuit_ || host.Flag(flag::blnQuit);
}

bool IndexModule::StopOrQuit() {
  RefreshFlags();
  return blnStopRun_ || blnQuit_;
}

bool IndexModule::Quit() {
  RefreshFlags();
  return blnQuit_;
}

void IndexModule::SetStop() {
  blnStopRun_ = true;
  CurrentHost().SetFlag(flag::blnStopRun, true);
}

void IndexModule::SetQuit() {
  blnQuit_ = true;
  CurrentHost().SetFlag(flag::blnQuit, true);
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
  SetLabel(control::lblNowProcessingFile, "Stopped at" + Str(lngMaxNumFiles) + " files.");
  Warn("Too many files!  No more than" + Str(lngMaxNumFiles) + " files can be indexed.", caption_);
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
    SetStop();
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
  blnExtractionPhase_ = false;
  blnStopRun_ = blnQuit_ = false;
  CurrentHost().SetFlag(flag::blnStopRun, false);
  CurrentHost().SetFlag(flag::blnQuit, false);
  flagsEventCount_ = CurrentHost().EventCount();
  const auto started = std::chrono::steady_clock::now();

  // The counting walk.
  strFileList.assign(1, std::string());
  countedFiles_.clear();
  lngNumFilesCounted = 0;
  dblTotalFileSize = dblTotalTextSize = 0;
  blnFileLimitReached_ = false;
  if (!listOnly) {
    SetLabel(control::cmdExtractData, GetProgramText(text::kWalkCaption));
    SetLabel(control::lblNowProcessingFile, GetProgramText(text::kCountingLabel) + " ...");
  }
  WalkFolder(selection, selection.strTopFolder());
  DoEvents();
  if (lngNumFilesCounted > 0 && !StopOrQuit()) {
    SetLabel(control::lblTotalNumFiles, GetProgramText(text::kTotalFilesLabel) + ": " + Grouped(lngNumFilesCounted));
    SetLabel(control::lblTotalFileSize, "Total file size: " + FormatSize(dblTotalFileSize, 2));
  }
  if (listOnly) return blnStopRun_ ? RunOutcome::Stopped : RunOutcome::Listed;
  SetLabel(control::cmdExtractData, GetProgramText(text::kAfterWalkCaption));
  SetLabel(control::lblDifferentWordsFoundSoFar, "");

  SetLabel(control::lblNowProcessingFile, "");
  DoEvents();
  if (blnFileLimitReached_) return RunOutcome::FileLimit;
  if (Quit()) return RunOutcome::Quit;
  if (StopOrQuit()) return RunOutcome::Stopped;
  if (lngNumFilesCounted == 0) {
    ShowNoFilesMessage(selection, caption_);
    return RunOutcome::NoFiles;
  }
  RunOutcome outcome;
  try {
    outcome = ExtractAndFinish(project, selection);
  } catch (const std::bad_alloc&) {
    outcome = StopForLackOfMemory();
  }
  if (outcome == RunOutcome::Quit) return outcome;

  const double elapsed = SecondsSince(started);
  const std::string timeText = elapsed >= 5 ? "Time = " + FormatDuration(elapsed) + "." : "";
  SetLabel(control::lblCurrentFile, CurrentHost().Text(control::lblCurrentFile) + "  " + timeText);
  SetLabel(control::cmdExtractData, kCreateCaption);
  return outcome;
}

// ---- the counting walk ---------------------------------------------------------------------

void IndexModule::WalkFolder(const FileSelection& selection, const std::string& folderGiven) {
  std::string folder = folderGiven;
  AddTrailingBackslash(folder);
  std::vector<fs::directory_entry> files, subfolders;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code kindError;
    if (it->is_symlink(kindError) && it->is_directory(kindError)) continue;  // never follow
    (it->is_directory(kindError) ? subfolders : files).push_back(*it);
  }
  if (error) {
    Warn(Utf8ToCp1252(error.message()) + ": " + PathText(folder), "Error");
    SetStop();
    return;
  }
  if (!(folder == selection.strTopFolder() && selection.ExcludesFilesInTopFolder())) {
    for (const fs::directory_entry& file : files) {
      const std::string name = file.path().filename().string();
      const std::string path = folder + name;
      if (HasCharacterTheIndexCannotHold(name)) {
        MsgBox(PathText(path) + kCrLf + "The file name contains an invalid character.",
               MsgButtons::OK, MsgIcon::Information, "Invalid file name");
        SetStop();
        return;
      }
      if (blnListOnly_ && static_cast<std::int32_t>(path.size()) > lngLongestPathLength_) {
        lngLongestPathLength_ = static_cast<std::int32_t>(path.size());
        strLongestPath_ = path;
      }
      if (selection.IsExcludedFile(path) || selection.IsExcludedPath(path)) continue;
      const bool docx = IsDocxFile(path);
      std::uintmax_t size = 0;
      const int kind = docx ? kDocxTextKind : IsTextFile(path, 8192, 0.1, size);
      if (kind <= 0) continue;
      std::error_code sizeError;
      if (docx) size = fs::file_size(path, sizeError);
      if (sizeError || !selection.IsSizeAdmitted(size)) continue;
      CountFile(selection, path, size, kind);
      if (Quit()) return;
      if (StopOrQuit()) break;
    }
  }
  if (StopOrQuit() || !selection.HasIncludedSubfolders()) return;
  for (const fs::directory_entry& subfolder : subfolders) {
    const std::string name = subfolder.path().filename().string();
    const std::string path = folder + name;
    if (!selection.IsIncludedFolder(path)) continue;
    // Its name goes into the index file with the path of every file in it.
    if (HasCharacterTheIndexCannotHold(name)) {
      MsgBox(PathText(path) + kCrLf + "The folder name contains an invalid character.",
             MsgButtons::OK, MsgIcon::Information, "Invalid file name");
      SetStop();
      return;
    }
    WalkFolder(selection, path);
    if (StopOrQuit()) return;
  }
}

void IndexModule::CountFile(const FileSelection& selection, const std::string& path,
                         std::uintmax_t size, int kind) {
  DoEvents();
  if (StopOrQuit()) return;
  if (lngNumFilesCounted == lngMaxNumFiles) {
    blnFileLimitReached_ = true;
    SetQuit();
    return;
  }
  ++lngNumFilesCounted;
  dblTotalFileSize += static_cast<double>(size);
  const std::string relative = path.substr(selection.strTopFolder().size());
  if (blnListOnly_) {
    LargeDisplay& display = CurrentHost().Display();
    display.caption = Trim(Str(lngNumFilesCounted)) + " file" + (lngNumFilesCounted == 1 ? "" : "s") +
                      ", " + (lngNumFilesCounted > 1 ? "total " : "") + "size " +
                      FormatSize(dblTotalFileSize, 2);
    strFileList.push_back(display.PathText(relative) + " (" + FormatSize(static_cast<double>(size), 2) + ")");
    display.Output(strFileList.back(), 1, true);
    if (!display.IsVisible()) SetQuit();
    return;
  }
  if (lngNumFilesCounted % 10 == 0 && lngNumFilesCounted >= 50) {
    SetLabel(control::lblNowProcessingFile, "Counting files to be indexed ..." + Str(lngNumFilesCounted));
  }
  countedFiles_.push_back({kind, path, size});
}

void IndexModule::ShowNoFilesMessage(const FileSelection& selection, const std::string& title) {
  const int text = selection.HasIncludedSubfolders()
                       ? (selection.HasExcludedFiles() ? text::kNoFilesSubfoldersExclusions : text::kNoFilesSubfolders)
                       : (selection.HasExcludedFiles() ? text::kNoFilesNoSubfoldersExclusions : text::kNoFilesNoSubfolders);
  Warn(GetProgramText(text) + ".", title);
}

// ---- the extraction walk and the files it writes -------------------------------------------

RunOutcome IndexModule::ExtractAndFinish(const IndexProject& project, const FileSelection& selection) {
  const ProjectFiles files(project.txbOutputFolder, project.txbProjectName);
  // The new files are written under work names beside their final ones, which they take only
  // when the run has completed: until then the earlier index stays as it was, and whatever ends
  // the run early takes the work files with it.
  StagedFile stagedText, stagedData;
  IndexFileWriter writer;
  if (!CreateWorkFiles(files, stagedText, stagedData, writer)) return RunOutcome::Stopped;
  ExtractWords(writer, selection);
  if (!StopOrQuit()) WriteDataFileAndLexicon(project, writer, stagedData.WorkPath());
  SetLabel(control::cmdExtractData, GetProgramText(text::kAfterWalkCaption));
  SetLabel(control::lblDifferentWordsFoundSoFar, "");
  if (Quit()) return RunOutcome::Quit;
  strFileList.assign(1, std::string());
  for (const CountedFile& file : countedFiles_) {
    strFileList.push_back(file.path.substr(selection.strTopFolder().size()));
  }
  if (!StopOrQuit()) writer.AppendOccurrenceRows(store_, lexicon_.lngNumWords());
  CloseIndexFile(writer);
  RunOutcome outcome = RunOutcome::Stopped;
  if (StopOrQuit()) {
    SetLabel(control::lblAsterisks, "");
  } else {
    outcome = CompressAndPlace(stagedText, stagedData, files);
    if (outcome == RunOutcome::Quit) return outcome;
  }
  ShowEndOfRun(project, outcome);
  return outcome;
}

bool IndexModule::CreateWorkFiles(const ProjectFiles& files, StagedFile& stagedText,
                                  StagedFile& stagedData, IndexFileWriter& writer) {
  for (auto [staged, path] : {std::pair{&stagedText, &files.index}, std::pair{&stagedData, &files.data}}) {
    if (!staged->CreateBeside(*path)) {
      Warn(Utf8ToCp1252(std::generic_category().message(errno)) + ": " + PathText(*path), "Error");
      return false;
    }
  }
  if (const Status opened = writer.Open(stagedText.WorkPath()); !opened.Ok()) {
    Warn(Utf8ToCp1252(opened.Text()) + ": " + PathText(files.index), "Error");
    return false;
  }
  return true;
}

// The extraction walk: every counted file keeps its number, and its line in the file list, even
// when it has gone meanwhile.
void IndexModule::ExtractWords(IndexFileWriter& writer, const FileSelection& selection) {
  const auto numFiles = static_cast<std::int16_t>(lngNumFilesCounted);
  blnExtractionPhase_ = true;
  blnStopRun_ = false;
  CurrentHost().SetFlag(flag::blnStopRun, false);
  SetLabel(control::cmdExtractData, GetProgramText(text::kWalkCaption));
  lexicon_.InitLexicon();
  store_.Reset(numFiles);
  extractor_.SetTagMarkers("HTML");
  extractor_.SetPace(CurrentHost());
  wordsShown_ = 0;
  for (intFileNumber_ = 1; intFileNumber_ <= numFiles; ++intFileNumber_) {
    const CountedFile& file = countedFiles_[std::size_t(intFileNumber_ - 1)];
    DoEvents();
    writer.WriteFileListLine(std::string_view(file.path).substr(selection.strTopFolder().size()));
    ProcessFile(file.path, file.textKind, file.size);
    if (StopOrQuit()) break;
    if (lexicon_.bytMaxCount() > 0) store_.RecordFileCounts(lexicon_, intFileNumber_);
  }
  intFileNumber_ = std::min<std::int16_t>(intFileNumber_, numFiles);
  DoEvents();
}

void IndexModule::WriteDataFileAndLexicon(const IndexProject& project, IndexFileWriter& writer,
                                          const std::string& dataWorkPath) {
  ShowWordsFoundSoFar();
  store_.Finish(lexicon_.lngNumWords());
  const Status written = WriteDataFile(dataWorkPath, store_, std::max(lexicon_.lngNumWords(), 1));
  if (!written.Ok()) {
    MsgBox(Utf8ToCp1252(written.Text()), MsgButtons::OK, MsgIcon::Critical, GetProgramText(text::kDataFileErrorTitle));
    SetStop();
    return;
  }
  writer.WriteEndOfFileList();
  SetLabel(control::lblNowProcessingFile,
           GetProgramText(text::kDifferentWordsLabel) + ": " + Grouped(lexicon_.lngNumWords()));
  writer.WriteLexicon(lexicon_, project.txbTitle, VersionTimes100());
}

void IndexModule::CloseIndexFile(IndexFileWriter& writer) {
  const Status closed = writer.Close();
  if (!closed.Ok() && !StopOrQuit()) {
    Warn("Error when writing index file: " + Utf8ToCp1252(closed.Text()), "Error");
    SetStop();
  }
}

// Compresses the index text into a work file of its own, then gives the two files their names: the
// data file, with its trailer and the index file's time, first (see PlaceIndexFiles).
RunOutcome IndexModule::CompressAndPlace(StagedFile& stagedText, StagedFile& stagedData,
                                         const ProjectFiles& files) {
  std::error_code sizeError;
  const auto indexSize = static_cast<std::int32_t>(fs::file_size(stagedText.WorkPath(), sizeError));
  StagedFile stagedIndex;
  const bool compressed =
      stagedIndex.CreateBeside(files.index) && StartCompressor() &&
      [&] {
        const Status result = CompressFile(stagedText.WorkPath(), stagedIndex);
        EndCompressor();
        return result.Ok();
      }();
  // Quit (a signal on the command line) may come while the index is compressed.
  if (CurrentHost().Flag(flag::blnQuit)) return RunOutcome::Quit;
  if (!compressed) return RunOutcome::CompressionFailed;
  SetLabel(control::lblAsterisks, "");
  Status placed = sizeError ? Status::FromErrorNumber(sizeError.value())
                            : AppendTrailer(stagedData.WorkPath(), indexSize);
  if (placed.Ok()) placed = GiveIndexFileTime(stagedData.WorkPath(), stagedIndex.WorkPath());
  if (placed.Ok()) placed = PlaceIndexFiles(stagedData, stagedIndex, files, placingWait);
  if (!placed.Ok()) {
    MsgBox(Utf8ToCp1252(placed.Text()), MsgButtons::OK, MsgIcon::Critical, GetProgramText(text::kDataFileErrorTitle));
    return RunOutcome::Stopped;
  }
  blnIndexCreated = true;
  return RunOutcome::Completed;
}

void IndexModule::ShowEndOfRun(const IndexProject& project, RunOutcome outcome) {
  std::string message = outcome == RunOutcome::Completed           ? "Data extraction completed."
                        : outcome == RunOutcome::CompressionFailed ? "Compression error when creating index file."
                                                                   : "Data extraction stopped.";
  if (blnIndexCreated) message += "   Index file is " + PathText(project.txbProjectName + "_index.tovl") + ".";
  SetLabel(control::lblCurrentFile, message);
}

// Memory ran out somewhere in the extraction walk or the writing: the run ends as stopped, and
// its unfinished files went with the unwinding.
RunOutcome IndexModule::StopForLackOfMemory() {
  Warn(Utf8ToCp1252(std::generic_category().message(ENOMEM)), "Error");
  SetStop();
  SetLabel(control::lblAsterisks, "");
  SetLabel(control::lblCurrentFile, "Data extraction stopped.");
  return RunOutcome::Stopped;
}

void IndexModule::ProcessFile(const std::string& path, int textKind, std::uintmax_t countedSize) {
  std::error_code sizeError;
  std::uintmax_t size = fs::file_size(path, sizeError);
  if (sizeError) size = 0;
  bool shortened = false;
  SetLabel(control::lblCurrentFile, PathText(ShortenPath(path, kMaxCurrentFileLength, shortened)) + " (" +
                                 FormatSize(static_cast<double>(size), 0) + ")");
  SetLabel(control::lblNowProcessingFile, "Now processing file #" + Grouped(intFileNumber_) + ".");
  extractor_.StartFile();
  lexicon_.StartFile();
  if (sizeError && !fs::exists(path)) return;  // gone since it was counted: no words

  if (IsDocxFile(path)) {
    if (size > countedSize) return;  // not the document counted, and an archive is read whole
    std::string text;
    DocxDialogue dialogue;
    if (const Status read = DocxToText(path, text, dialogue); !read.Ok()) {
      if (ReportDocxProblem(read, path)) SetStop();
      return;
    }
    dblTotalTextSize += static_cast<double>(text.size());
    SetLabel(control::lblTotalTextSize, "Total text size: " + FormatSize(dblTotalTextSize, 2));
    ProcessLine(text);
    return;
  }
  dblTotalTextSize += static_cast<double>(std::min(size, countedSize));
  SetLabel(control::lblTotalTextSize, "Total text size: " + FormatSize(dblTotalTextSize, 2));
  ReadTextSource(path, textKind, countedSize);
}

void IndexModule::ReadTextSource(const std::string& path, int textKind, std::uintmax_t countedSize) {
  // What took the place of a counted file and is no file (a pipe, a device) counts as gone, as
  // does a file gone just now; it is never opened in a way that could wait.
  if (const Status opened = reader_.Open(path, countedSize);
      opened.Code() == ENODEV || opened.Code() == ENOENT) {
    reader_.Close();
    return;
  }
  // A read that fails ends the lines as the end of the file does; the reader keeps its error.
  std::string_view line;
  bool continued = false;
  while (textKind == 2 ? reader_.ReadLfLine(line) : reader_.ReadLine(line)) {
    const LinePart part = reader_.LineGoesOn() ? LinePart::kGoesOn
                          : continued          ? LinePart::kLastPiece
                                               : LinePart::kWhole;
    if (!ProcessLine(line, part) || StopOrQuit()) break;
    continued = reader_.LineGoesOn();
  }
  const Status read = reader_.Failure();
  reader_.Close();
  if (!read.Ok()) {
    Warn(Utf8ToCp1252(read.Text()) + ": " + PathText(path), "Error");
    SetStop();
  }
}

bool IndexModule::ProcessLine(std::string_view line, LinePart part) {
  const std::size_t first = line.find_first_not_of(' ');
  line.remove_prefix(first == std::string_view::npos ? line.size() : first);
  // A piece of a longer line keeps the blank it ends with, which stands between it and the
  // next piece: its last character is looked at as it would be inside the whole line.
  if (part != LinePart::kGoesOn) line.remove_suffix(line.size() - (line.find_last_not_of(' ') + 1));
  if (MayNeedUtf8Repair(line)) {
    repaired_.assign(line);
    RepairUtf8Latin(repaired_);
    RepairUtf8Punctuation(repaired_);
    line = repaired_;
  }
  DoEvents();
  if (line.empty()) return true;
  if (part == LinePart::kWhole && AnnouncesAttachments(line)) return false;
  LowerCaseAndPrepare(line, prepared_);
  extractor_.TokenizePreparedLine(prepared_, [this](const WordKey& word) { return AddWord(word); });
  if (lexicon_.lngNumWords() > wordsShown_ + kWordsBetweenDisplays) ShowWordsFoundSoFar();
  return true;
}

bool IndexModule::AddWord(const WordKey& word) {
  bool isNew = false;
  const std::int32_t number = lexicon_.AddWordToLexicon(word, isNew);
  if (isNew && !DataFileFits(number, store_.intNumFilesInRun())) {
    Warn("Overflow in module WBR." + std::string(kCrLf) + std::string(kTooManyWordsLine), "Error");
    SetStop();
  }
  return !StopOrQuit();
}

void IndexModule::ShowWordsFoundSoFar() {
  wordsShown_ = lexicon_.lngNumWords();
  SetLabel(control::lblDifferentWordsFoundSoFar, "Different words found so far: " + Grouped(wordsShown_));
  const auto a = static_cast<int>(std::nearbyint((intFileNumber_ + wordsShown_) / 97.0)) % 24;
  SetLabel(control::lblAsterisks, std::string(a, ' ') + "*" + std::string(24 - a, ' '));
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
  lngLongestPathLength_ = -1;
  strLongestPath_.clear();

  const RunOutcome outcome = RunIndexing(project, true);
  if (outcome != RunOutcome::Listed) return outcome;
  if (lngNumFilesCounted == 0) {
    ShowNoFilesMessage(selection, caption_);
    return RunOutcome::NoFiles;
  }
  std::string closing = "That's all" + Str(lngNumFilesCounted) + " of them.  ";
  if (lngLongestPathLength_ > 0) {
    closing += "Length of longest filepath is" + Str(lngLongestPathLength_);
    closing += lngLongestPathLength_ > 199 ? ":" + std::string(kCrLf) + display.PathText(strLongestPath_) : ".";
  }
  ShowListing(strFileList, lngNumFilesCounted, closing);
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
