/*
 * Checks an index file's name and presence, loads it through LoadIndexFile, and turns each way a
 * load can fail into a box for the person. A ViewLoadProgress passes the load's steps to the
 * SearchView as they happen: the title, then a note while the data file is built again, then that
 * build's status. On success the searchable-words label gets the word and file counts; on failure
 * it gets the error text. OfferDataFileDeletion removes the data file, the search file and the
 * text cache beside an index file, asking first when the data file is not empty.
 */
#include "modules/IndexLoad.h"

#include <algorithm>
#include <filesystem>

#include "common/Compressor.h"
#include "common/FileProc.h"
#include "common/Folder.h"
#include "common/Formatting.h"
#include "common/NumberFormat.h"
#include "common/StagedFile.h"
#include "common/StrProc.h"
#include "search/IndexLoading.h"

namespace tovl {
namespace {

std::string Grouped(std::int64_t value) {
  return FormatNumber(static_cast<double>(value), 0, true);
}

// One indexed file reads "one file."; any other count, zero included, is formatted and followed by
// "files.", as in "There are 12,345 searchable words in 3 files." when the grouped form uses
// commas.
std::string SearchableWordsText(const LoadedIndex& index) {
  return "There are " + Grouped(index.numWords) + " searchable words in " +
         (index.numFilesInIndex == 1 ? std::string("one file.")
                                     : Grouped(index.numFilesInIndex) + " files.");
}

// What the person sees of a load: the index's title, and the note in the results box while the
// data file is built again.
class ViewLoadProgress final : public IndexLoadProgress {
 public:
  // Holds the view by reference only, so the view must outlive this object; LoadIndex keeps it on
  // its own stack for the length of the load.
  explicit ViewLoadProgress(SearchView& view) : view_(view) {}
  void TitleRead(std::string_view title) override { view_.ShowIndexTitle(title); }
  void CreatingDataFile() override {
    // Shown in the results box while the data file is rebuilt, then replaced by the build's own
    // status text in DataFileCreated.
    view_.ShowFilesFound(std::string("Now creating data file ...") + kCrLf);
  }
  void DataFileCreated(const Status& created) override { view_.ShowFilesFound(created.Text()); }

 private:
  SearchView& view_;
};

// The index file could not be expanded: damaged, most likely, unless memory ran out.
void ShowUnreadableIndexFile(std::int32_t code, Host& host) {
  // Only the compressor's out-of-memory code gets the memory sentence; any other code gets the
  // advice to recreate the index file.
  const std::string why = code == kCompressorOutOfMemory
                              ? std::string("There was not enough memory to read it.")
                              : std::string("Probably the index file is incomplete or corrupted.") +
                                    kCrLf +
                                    "Try using the index module to recreate the index file.";
  // The numeric code follows the colon directly, so the person can quote it.
  host.MsgBox("Error when reading the index file:" + std::to_string(code) + kCrLf + why,
              MsgButtons::OK, MsgIcon::Critical, "Error");
}

void ShowNoRoomForDataFile(const std::string& dataFile, Host& host) {
  // FolderOf gives the folder the data file would go in, which is the one named as the drive.
  host.MsgBox("There is not enough space on Drive " + FolderOf(dataFile) +
                  " to create the data file." + kCrLf + kCrLf +
                  "You could try moving the index file to a disk with more space.",
              MsgButtons::OK, MsgIcon::Critical, "Insufficient disk space");
}

}  // namespace

void ShowNotAnIndexFileName(Host& host) {
  host.MsgBox("Index file names must end in '_index.tovl'.", MsgButtons::OK, MsgIcon::Exclamation,
              "Invalid input");
}

bool LoadIndex(const std::string& indexFile, std::string_view searchCaption, LoadedIndex& index,
               Host& host, SearchView& view) {
  // Any other name would put the data file somewhere else than beside its index file.
  if (!IsIndexFileName(indexFile)) {
    ShowNotAnIndexFileName(host);
    return false;
  }
  // Only this box uses the caller's caption; every other box in the load has a fixed title.
  if (!FileExists(indexFile)) {
    host.MsgBox(std::string("The index file does not exist.") + kCrLf +
                    "Perhaps it has not yet been created by the index module.",
                MsgButtons::OK, MsgIcon::Exclamation, searchCaption);
    return false;
  }
  ViewLoadProgress progress(view);
  // LoadIndexFile fills `index` as it goes and reports how far it got; the progress object updates
  // the view during the call.
  const IndexLoadOutcome load = LoadIndexFile(indexFile, index, progress);
  switch (load.failure) {
    // Success is the only case that returns true, and the only one that shows the word count.
    case IndexLoadFailure::kNone: view.ShowSearchableWords(SearchableWordsText(index)); return true;
    case IndexLoadFailure::kNoCompressor:
      host.MsgBox("Allocation error when reading the index file.", MsgButtons::OK,
                  MsgIcon::Critical, "Error");
      return false;
    case IndexLoadFailure::kNotExpanded:
      ShowUnreadableIndexFile(load.status.Code(), host);
      return false;
    // A read failure leaves the switch and is handled below, because its status carries a text to
    // show.
    case IndexLoadFailure::kNotRead: break;
  }
  const Status& read = load.status;
  // When the disk is full the person sees two boxes: the one about space, then the status text.
  if (read.Code() == kNoRoomForDataFile) ShowNoRoomForDataFile(index.dataFile, host);
  host.MsgBox(read.Text(), MsgButtons::OK, MsgIcon::Exclamation, "Error");
  // The error text also replaces the searchable-words label, so the view does not go on showing an
  // older index's count.
  view.ShowSearchableWords(read.Text());
  return false;
}

void OfferDataFileDeletion(const std::string& indexFile, Host& host) {
  const std::string dataFile = DataFilePath(indexFile);
  // Without a data file nothing is deleted, not even the search file or the text cache.
  if (!FileExists(dataFile)) return;
  std::error_code error;
  const auto length = std::filesystem::file_size(dataFile, error);
  // If the size cannot be read, nothing is deleted and nothing is asked.
  if (error) return;
  // An empty data file is deleted without a question.
  if (length != 0) {
    // The length is capped at the largest 32-bit value before it is passed to FormatKb, so a file
    // over that size still gives a value that fits.
    const auto kb = static_cast<std::int32_t>(std::min<std::uintmax_t>(length, 2147483647));
    const MsgAnswer answer = host.MsgBox("The data file currently occupies " + FormatKb(kb) + "." +
                                             "Do you wish to delete it?" + kCrLf +
                                             "(If so, it will be recreated next time you search.)",
                                         MsgButtons::YesNo, MsgIcon::Question, "Delete data file?");
    if (answer != MsgAnswer::Yes) return;
  }
  // The search file and the text cache go together with the data file; the results of the
  // deletions are not checked.
  DeleteFile(dataFile);
  DeleteFile(SearchFilePath(indexFile));
  DeleteFile(TextCachePath(indexFile));
}

}  // namespace tovl
