#include "modules/IndexLoad.h"

#include <algorithm>
#include <filesystem>

#include "common/Compressor.h"
#include "common/ControlNames.h"
#include "common/FileProc.h"
#include "common/Formatting.h"
#include "common/Host.h"
#include "common/NumberFormat.h"
#include "common/StrProc.h"
#include "search/IndexLoading.h"

namespace tovl {
namespace {

std::string Grouped(std::int64_t value) {
  return FormatNumber(static_cast<double>(value), 0, true);
}

std::string SearchableWordsText(const LoadedIndex& index) {
  return "There are " + Grouped(index.lngNumWords) + " searchable words in " +
         (index.intNumFilesInIndex == 1 ? std::string("one file.")
                                        : Grouped(index.intNumFilesInIndex) + " files.");
}

}  // namespace

void ShowNotAnIndexFileName() {
  MsgBox("Index file names must end in '_index.tovl'.", MsgButtons::OK, MsgIcon::Exclamation,
         "Invalid input");
}

bool LoadIndex(const std::string& indexFile, std::string_view searchCaption, LoadedIndex& index) {
  // Any other name would put the data file somewhere else than beside its index file.
  if (!IsIndexFileName(indexFile)) {
    ShowNotAnIndexFileName();
    return false;
  }
  if (!FileExists(indexFile)) {
    MsgBox(std::string("The index file does not exist.") + kCrLf +
               "Perhaps it has not yet been created by the index module.",
           MsgButtons::OK, MsgIcon::Exclamation, searchCaption);
    return false;
  }
  if (!StartCompressor()) {
    MsgBox("Allocation error when reading the index file.", MsgButtons::OK, MsgIcon::Critical,
           "Error");
    return false;
  }
  ExpandedIndex copy;
  const std::int32_t expanded = ExpandIndexFile(indexFile, false, copy);
  EndCompressor();
  if (expanded < 0) {
    MsgBox("Error when reading the index file:" + std::to_string(expanded) + kCrLf +
               "Probably the index file is incomplete or corrupted." + kCrLf +
               "Try using the index module to recreate the index file.",
           MsgButtons::OK, MsgIcon::Critical, "Error");
    return false;
  }
  index.strDataFile = DataFilePath(indexFile);
  const std::string error = ReadIndexFile(indexFile, copy, index);
  Host& host = CurrentHost();
  if (error.empty()) {
    host.SetText(control::lblSearchableWords, SearchableWordsText(index));
    return true;
  }
  MsgBox(error, MsgButtons::OK, MsgIcon::Exclamation, "Error");
  host.SetText(control::lblSearchableWords, error);
  return false;
}

void OfferDataFileDeletion(const std::string& dataFile) {
  if (!FileExists(dataFile)) return;
  std::error_code error;
  const auto length = std::filesystem::file_size(dataFile, error);
  if (error) return;
  if (length == 0) {
    DeleteFile(dataFile);
    return;
  }
  const auto kb = static_cast<std::int32_t>(std::min<std::uintmax_t>(length, 2147483647));
  const MsgAnswer answer =
      MsgBox("The data file currently occupies " + FormatKb(kb) + "." +
                 "Do you wish to delete it?" + kCrLf +
                 "(If so, it will be recreated next time you search.)",
             MsgButtons::YesNo, MsgIcon::Question, "Delete data file?");
  if (answer == MsgAnswer::Yes) DeleteFile(dataFile);
}

}  // namespace tovl
