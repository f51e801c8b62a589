/*
 * Runs an index. A counting walk through the selected folders collects CountedFile entries. An
 * extraction walk then takes each file's words, in counted order, from a FileReadAhead into the
 * lexicon and the occurrence store. Last, the data file, the index text, its compressed form and
 * the search file are written under work names and placed. Stop and quit requests reach the run
 * only through RefreshRequests, after the pace object has let events through; Fail records a
 * failure and sets stop_, which every later step checks.
 */
#include "index/IndexRun.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

#include "common/Compressor.h"
#include "common/FileProc.h"
#include "common/Folder.h"
#include "common/SpecifySoftware.h"
#include "common/StagedFile.h"
#include "doctext/DocxDetect.h"
#include "doctext/IsTextFileFns.h"
#include "index/DataFile.h"
#include "index/IndexFilePlacing.h"
#include "index/IndexFileWriter.h"
#include "index/SearchFile.h"

namespace fs = std::filesystem;

namespace tovl {
namespace {

// Progress shows the word count again only after the lexicon has grown by more than this many
// words since it was last shown.
constexpr std::int32_t kWordsBetweenDisplays = 90;
// How long the run waits for the reader before it lets events through.
constexpr std::chrono::milliseconds kReaderWait{10};

bool HasCharacterTheIndexCannotHold(std::string_view name) {
  return name.find_first_of("\"\r\n") != std::string_view::npos;
}

}  // namespace

int DefaultConversionWorkers() {
  // hardware_concurrency may report 0, which the clamp turns into 1; no more than 4 workers are
  // ever asked for.
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
}

void IndexRun::SetCommonWords(const std::vector<std::string>& commonWords) {
  // Kept for the FileReadAhead each extraction builds, which cuts with a cutter of its own;
  // cutter_ itself cuts only DOCX text on this thread.
  commonWords_ = commonWords;
  cutter_.SetCommonWords(commonWords);
}

// ---- requests ------------------------------------------------------------------------------

void IndexRun::RefreshRequests() {
  // Asks progress for requests only when the event count has moved, that is when events were let
  // through since the last check; once seen, a stop or quit stays set.
  if (pace_.EventCount() == requestsEventCount_) return;
  requestsEventCount_ = pace_.EventCount();
  stop_ = stop_ || progress_.StopRequested();
  quit_ = quit_ || progress_.QuitRequested();
}

bool IndexRun::StopOrQuit() {
  RefreshRequests();
  return stop_ || quit_;
}

bool IndexRun::Quit() {
  RefreshRequests();
  return quit_;
}

void IndexRun::Fail(Status failure, std::string_view path) {
  progress_.ShowFailure(failure, path);
  // stop_ makes every later StopOrQuit true, so the walk or the extraction ends at its next check;
  // a later Fail replaces failure_.
  failure_ = std::move(failure);
  stop_ = true;
}

// ---- the counting walk ---------------------------------------------------------------------

void IndexRun::StartWalk(const IndexRunOptions& options) {
  options_ = options;
  stop_ = quit_ = false;
  failure_ = Status();
  requestsEventCount_ = pace_.EventCount();
  // The empty first entry puts file k's relative path at index k, matching file numbers that start
  // at 1.
  fileList_.assign(1, std::string());
  countedFiles_.clear();
  documentsNotRead_.clear();
  totalFileSize_ = totalTextSize_ = 0;
  fileLimitReached_ = false;
  longestPath_.clear();
}

void IndexRun::CountFiles(const FileSelection& selection) {
  WalkFolder(selection, selection.strTopFolder());
  pace_.DoEvents();
  if (NumFilesCounted() > 0 && !StopOrQuit())
    progress_.FilesCounted(NumFilesCounted(), totalFileSize_);
}

IndexRunResult IndexRun::ListFiles(const FileSelection& selection, const IndexRunOptions& options) {
  StartWalk(options);
  CountFiles(selection);
  return {stop_ ? RunOutcome::Stopped : RunOutcome::Listed, failure_};
}

void IndexRun::WalkFolder(const FileSelection& selection, const std::string& folderGiven) {
  std::string folder = folderGiven;
  AddTrailingBackslash(folder);
  std::vector<fs::directory_entry> files, subfolders;
  std::error_code error;
  // Entries are sorted into files and subfolders first, so all of a folder's files are counted
  // before any subfolder is walked.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code kindError;
    // A link to a folder is skipped rather than followed; a link to a file goes on with the files.
    if (it->is_symlink(kindError) && it->is_directory(kindError)) continue;  // never follow
    (it->is_directory(kindError) ? subfolders : files).push_back(*it);
  }
  if (error) {
    Fail(RunFailure(IndexRunFailure::kFolderUnreadable, error.message()), folder);
    return;
  }
  if (!(folder == selection.strTopFolder() && selection.ExcludesFilesInTopFolder())) {
    for (const fs::directory_entry& file : files) {
      const std::string name = file.path().filename().string();
      const std::string path = folder + name;
      // A quote or line break cannot be held in the quoted fields of the index file, so such a
      // name fails the run instead of being skipped.
      if (HasCharacterTheIndexCannotHold(name)) {
        Fail(RunFailure(IndexRunFailure::kFileNameInvalid), path);
        return;
      }
      if (path.size() > longestPath_.size()) longestPath_ = path;
      if (selection.IsExcludedPath(path)) continue;
      // Documents are recognised by name and signature; they, like DOCX, get no text test.
      const bool docx = IsDocxFile(path);
      const DocumentKind document = docx ? DocumentKind::kNone : DocumentKindOf(path);
      if (selection.IsExcludedFile(path, document != DocumentKind::kNone)) continue;
      std::uintmax_t size = 0;
      const bool converted = docx || document != DocumentKind::kNone;
      // Documents and DOCX files skip the text test and get kDocxTextKind; for every other file
      // IsTextFile gives the kind, positive only for text, and fills in size.
      const int kind = converted ? kDocxTextKind : IsTextFile(path, 8192, 0.1, size);
      if (kind <= 0) continue;
      std::error_code sizeError;
      if (converted) size = fs::file_size(path, sizeError);
      if (sizeError || !selection.IsSizeAdmitted(size)) continue;
      CountFile(selection, {kind, path, size, document});
      // A quit returns at once through every level of the walk; a stop ends only this folder's
      // files, and the checks after the loop then end the walk.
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
      Fail(RunFailure(IndexRunFailure::kFolderNameInvalid), path);
      return;
    }
    WalkFolder(selection, path);
    if (StopOrQuit()) return;
  }
}

void IndexRun::CountFile(const FileSelection& selection, CountedFile file) {
  pace_.DoEvents();
  if (StopOrQuit()) return;
  // The limit is reached only by one file more: with maxNumFiles 3, the fourth admitted file sets
  // fileLimitReached_ and quit_, while a walk that finds just three files ends normally.
  if (NumFilesCounted() == options_.maxNumFiles) {
    fileLimitReached_ = true;
    quit_ = true;
    return;
  }
  totalFileSize_ += static_cast<double>(file.size);
  countedFiles_.push_back(std::move(file));
  const CountedFile& counted = countedFiles_.back();
  const std::string_view relative =
      std::string_view(counted.path).substr(selection.strTopFolder().size());
  if (!progress_.FileCounted(relative, counted.size, NumFilesCounted(), totalFileSize_))
    quit_ = true;
}

// ---- the whole run -------------------------------------------------------------------------

IndexRunResult IndexRun::CreateIndex(const FileSelection& selection, const ProjectFiles& files,
                                     std::string_view title, const IndexRunOptions& options) {
  StartWalk(options);
  progress_.CountingBegun();
  CountFiles(selection);
  progress_.CountingEnded();
  pace_.DoEvents();
  if (fileLimitReached_) return {RunOutcome::FileLimit, failure_};
  if (Quit()) return {RunOutcome::Quit, failure_};
  if (StopOrQuit()) return {RunOutcome::Stopped, failure_};
  if (NumFilesCounted() == 0) return {RunOutcome::NoFiles, failure_};
  RunOutcome outcome;
  try {
    outcome = ExtractAndFinish(selection, files, title);
  } catch (const std::bad_alloc&) {
    // Catches bad_alloc thrown on this thread, and also the one NextPiece throws in place of the
    // reader thread's.
    outcome = StopForLackOfMemory();
  }
  return {outcome, failure_, true};
}

// The new files are written under work names beside their final ones, which they take only
// when the run has completed: until then the earlier index stays as it was, and whatever ends
// the run early takes the work files with it.
RunOutcome IndexRun::ExtractAndFinish(const FileSelection& selection, const ProjectFiles& files,
                                      std::string_view title) {
  StagedFile stagedText, stagedData;
  IndexFileWriter writer;
  if (!CreateWorkFiles(files, stagedText, stagedData, writer)) return RunOutcome::Stopped;
  ExtractWords(writer, selection);
  if (!StopOrQuit()) WriteDataFileAndLexicon(title, writer, stagedData.WorkPath());
  progress_.ExtractionEnded();
  if (Quit()) return RunOutcome::Quit;
  // Rebuilt from countedFiles_ for the search file: one relative path per file number, after the
  // empty first entry.
  fileList_.assign(1, std::string());
  for (const CountedFile& file : countedFiles_) {
    fileList_.push_back(file.path.substr(selection.strTopFolder().size()));
  }
  if (!StopOrQuit()) writer.AppendOccurrenceRows(store_, lexicon_.NumWords());
  // Closed even after a stop or failure, so that its buffer is flushed and its file released.
  CloseIndexFile(writer);
  if (!documentsNotRead_.empty()) progress_.DocumentsNotRead(documentsNotRead_);
  RunOutcome outcome = RunOutcome::Stopped;
  if (StopOrQuit()) {
    progress_.ProgressMarkEnded();
  } else {
    outcome = CompressAndPlace(stagedText, stagedData, files, title);
    if (outcome == RunOutcome::Quit) return outcome;
  }
  progress_.RunEnded(outcome);
  return outcome;
}

bool IndexRun::CreateWorkFiles(const ProjectFiles& files, StagedFile& stagedText,
                               StagedFile& stagedData, IndexFileWriter& writer) {
  for (auto [staged, path] :
       {std::pair{&stagedText, &files.index}, std::pair{&stagedData, &files.data}}) {
    if (const Status created = staged->CreateBeside(*path); !created.Ok()) {
      Fail(RunFailure(IndexRunFailure::kWorkFileNotMade, created.Text()), *path);
      return false;
    }
  }
  if (const Status opened = writer.Open(stagedText.WorkPath()); !opened.Ok()) {
    Fail(RunFailure(IndexRunFailure::kIndexFileNotOpened, opened.Text()), files.index);
    return false;
  }
  return true;
}

// The extraction walk: every counted file keeps its number, and its line in the file list, even
// when it has gone meanwhile.
void IndexRun::ExtractWords(IndexFileWriter& writer, const FileSelection& selection) {
  const auto numFiles = static_cast<std::int16_t>(NumFilesCounted());
  progress_.ExtractionBegun();
  lexicon_.Reset();
  store_.Reset(numFiles);
  cutter_.SetPace(pace_);
  wordsShown_ = 0;
  // Built here so that its reading and conversion threads start with the extraction; its
  // destructor, at the end of this method, stops and joins them, whether the loop breaks or an
  // exception passes.
  FileReadAhead ahead(countedFiles_, commonWords_, options_.conversionWorkers,
                      options_.conversionBounds);
  for (fileNumber_ = 1; fileNumber_ <= numFiles; ++fileNumber_) {
    const CountedFile& file = countedFiles_[std::size_t(fileNumber_ - 1)];
    pace_.DoEvents();
    // The file-list line is written before the file is read, so a file that yields no words still
    // keeps its line and its number.
    writer.WriteFileListLine(std::string_view(file.path).substr(selection.strTopFolder().size()));
    ReadFile(file, ahead);
    if (StopOrQuit()) break;
    if (lexicon_.MaxCount() > 0) store_.RecordFileCounts(lexicon_, fileNumber_);
  }
  // A completed loop leaves fileNumber_ at numFiles + 1; the clamp makes it name the last file for
  // the final word count that is shown.
  fileNumber_ = std::min<std::int16_t>(fileNumber_, numFiles);
  pace_.DoEvents();
}

void IndexRun::WriteDataFileAndLexicon(std::string_view title, IndexFileWriter& writer,
                                       const std::string& dataWorkPath) {
  ShowWordsFoundSoFar();
  store_.Finish(lexicon_.NumWords());
  const Status written = WriteDataFile(dataWorkPath, store_, std::max(lexicon_.NumWords(), 1));
  if (!written.Ok()) {
    Fail(RunFailure(IndexRunFailure::kDataFileNotWritten, written.Text()));
    return;
  }
  // The end-of-file-list line follows the file-list lines written during extraction, and comes
  // only once the data file is written. The index text thus reads file list, lexicon, then
  // occurrence rows.
  writer.WriteEndOfFileList();
  progress_.DataFileWritten(lexicon_.NumWords());
  writer.WriteLexicon(lexicon_, std::string(title), VersionTimes100());
}

void IndexRun::CloseIndexFile(IndexFileWriter& writer) {
  const Status closed = writer.Close();
  // A close failure after a stop is not reported, so the failure that stopped the run stays in
  // failure_.
  if (!closed.Ok() && !StopOrQuit())
    Fail(RunFailure(IndexRunFailure::kIndexFileNotWritten, closed.Text()));
}

// Compresses the index text into a work file of its own and writes the search file of it, then
// gives the files their names: the data file, with its trailer and the index file's time, and
// the search file first (see PlaceIndexFiles).
RunOutcome IndexRun::CompressAndPlace(StagedFile& stagedText, StagedFile& stagedData,
                                      const ProjectFiles& files, std::string_view title) {
  std::error_code sizeError;
  // The uncompressed size is taken before compression; a failure to get it is held back and
  // reported among the placing steps.
  const auto indexSize = static_cast<std::int32_t>(fs::file_size(stagedText.WorkPath(), sizeError));
  StagedFile stagedIndex;
  const bool compressed = stagedIndex.CreateBeside(files.index).Ok() && [&] {
    const CompressorSession compressor;
    return compressor.Ready() && compressor.CompressFile(stagedText.WorkPath(), stagedIndex).Ok();
  }();
  // Quit (a signal on the command line) may come while the index is compressed.
  if (progress_.QuitRequested()) return RunOutcome::Quit;
  if (!compressed) return RunOutcome::CompressionFailed;
  progress_.ProgressMarkEnded();
  Status placed = sizeError ? Status::FromErrorNumber(sizeError.value())
                            : AppendTrailer(stagedData.WorkPath(), indexSize);
  if (placed.Ok()) placed = GiveIndexFileTime(stagedData.WorkPath(), stagedIndex.WorkPath());
  StagedFile stagedSearch;
  if (placed.Ok()) placed = stagedSearch.CreateBeside(files.search);
  if (placed.Ok()) {
    placed = WriteSearchFileOfRun(stagedSearch, stagedIndex.WorkPath(), std::uint64_t(indexSize),
                                  fileList_, title, lexicon_);
  }
  if (placed.Ok()) {
    placed = PlaceIndexFiles(stagedData, stagedSearch, stagedIndex, files, options_.placingWait);
  }
  if (!placed.Ok()) {
    Fail(RunFailure(IndexRunFailure::kFilesNotPlaced, placed.Text()));
    return RunOutcome::Stopped;
  }
  return RunOutcome::Completed;
}

// Memory ran out somewhere in the extraction walk or the writing: the run ends as stopped, and
// its unfinished files went with the unwinding.
RunOutcome IndexRun::StopForLackOfMemory() {
  Fail(RunFailure(IndexRunFailure::kOutOfMemory, std::generic_category().message(ENOMEM)));
  progress_.ProgressMarkEnded();
  progress_.RunEnded(RunOutcome::Stopped);
  return RunOutcome::Stopped;
}

// ---- reading a file ------------------------------------------------------------------------

void IndexRun::ReadFile(const CountedFile& file, FileReadAhead& ahead) {
  std::optional<FileReadAhead::Piece> piece = NextPiece(ahead);
  if (!piece) return;
  progress_.FileBegun(fileNumber_, file.path, piece->size);
  lexicon_.StartFile();
  if (piece->docx) {
    // A DOCX file is read here, on the run's thread, because its reading goes through progress_
    // (Documents, StopAfterDocxProblem).
    ReadDocx(file, piece->size);
    return;
  }
  if (piece->textSize) {
    totalTextSize_ += static_cast<double>(*piece->textSize);
    progress_.TextSizeGrew(totalTextSize_);
  }
  for (;;) {
    // A file's pieces come in order, and each is taken until the one marked last, which alone
    // carries the read failure and the not-read status.
    if (!TakeWords(piece->words)) return;
    if (piece->last) break;
    piece = NextPiece(ahead);
    if (!piece) return;
  }
  // A document that could not be converted is listed for the end of the run and does not fail it;
  // a failed text read does.
  if (piece->notRead) documentsNotRead_.push_back({file.path, *piece->notRead});
  if (!piece->readFailure.Ok())
    Fail(RunFailure(IndexRunFailure::kFileUnreadable, piece->readFailure.Text()), file.path);
}

void IndexRun::ReadDocx(const CountedFile& file, std::uintmax_t size) {
  if (size > file.size) return;  // not the document counted, and an archive is read whole
  std::string text;
  if (const Status read = DocxToText(file.path, text, progress_.Documents(), options_.docxLimits);
      !read.Ok()) {
    // Progress decides whether a DOCX problem stops the run; when it does, failure_ is set
    // directly, since the problem has already been put to progress.
    if (progress_.StopAfterDocxProblem(read, file.path)) {
      failure_ = RunFailure(IndexRunFailure::kDocxNotRead, read.Text());
      stop_ = true;
    }
    return;
  }
  totalTextSize_ += static_cast<double>(text.size());
  progress_.TextSizeGrew(totalTextSize_);
  cutter_.StartFile();
  cutter_.Cut(text, LinePart::kWhole, [this](const WordKey& word) { return AddWord(word); });
  LineTaken();
}

std::optional<FileReadAhead::Piece> IndexRun::NextPiece(FileReadAhead& ahead) {
  for (;;) {
    // Waits at most kReaderWait, then lets due events through and checks for a stop or quit, so a
    // slow reader never holds up the events.
    std::optional<FileReadAhead::Piece> piece = ahead.Next(kReaderWait);
    // The reader thread's out-of-memory piece becomes a bad_alloc here, on the run's thread, for
    // CreateIndex to catch.
    if (piece && piece->outOfMemory) throw std::bad_alloc();
    if (piece) return piece;
    pace_.DoEventsIfDue();
    if (StopOrQuit()) return std::nullopt;
  }
}

bool IndexRun::TakeWords(const WordBatch& words) {
  auto lineEnd = words.LineEnds().begin();
  for (std::size_t i = 0; i < words.Words().size(); ++i) {
    // A word stands for the scanning steps that found it, as when the run cut its lines itself.
    pace_.DoEvents(words.Words()[i].text.size() + 1);
    if (!AddWord(words.Words()[i])) return false;
    // LineEnds holds the word count at each line's end: with {2, 5}, LineTaken follows the second
    // word and the fifth.
    if (lineEnd != words.LineEnds().end() && *lineEnd == i + 1) {
      ++lineEnd;
      LineTaken();
    }
  }
  return true;
}

bool IndexRun::AddWord(const WordKey& word) {
  bool isNew = false;
  const std::int32_t number = lexicon_.AddWord(word, isNew);
  // Only a new word can make the data file too large; the failure sets stop_, so the return below
  // ends the cutting.
  if (isNew && !DataFileFits(number, store_.intNumFilesInRun())) {
    Fail(RunFailure(IndexRunFailure::kTooManyWords));
  }
  return !StopOrQuit();
}

void IndexRun::LineTaken() {
  if (lexicon_.NumWords() > wordsShown_ + kWordsBetweenDisplays) ShowWordsFoundSoFar();
}

void IndexRun::ShowWordsFoundSoFar() {
  wordsShown_ = lexicon_.NumWords();
  progress_.WordsFound(wordsShown_, fileNumber_);
}

}  // namespace tovl
