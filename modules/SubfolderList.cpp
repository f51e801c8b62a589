/*
 * Lists a folder's first-level subfolders and describes each one. ReadSubfolders lists the names
 * and leaves out recycle bins when asked. DescribeSubfolder counts each subfolder through
 * CountWhatItHolds, and DetailsOf turns the counts into the text in braces. After each subfolder
 * the caller's keepGoing may stop the reading, and a finished list is sorted by name plus details.
 */
#include "modules/SubfolderList.h"

#include <cerrno>
#include <map>

#include "common/CharClasses.h"
#include "common/DiskProc.h"
#include "common/Folder.h"
#include "common/Formatting.h"
#include "common/NumberFormat.h"
#include "common/QuickSort.h"

namespace tovl {
namespace {

// When a tree walk reaches this many files, the size it gives is only a lower bound.
constexpr std::int32_t kTreeFileLimit = 200;
constexpr std::string_view kRecycleBin = "$RECYCLE.BIN";

// "no files", "1 file", "12 files"
std::string Counted(std::int32_t count, const char* singular, const char* plural) {
  // For example, 0 gives "no files", 1 gives "1 file" and larger counts are formatted with grouped
  // digits.
  if (count == 0) return std::string("no ") + plural;
  if (count == 1) return std::string("1 ") + singular;
  return FormatNumber(count, 0, true) + " " + plural;
}

FolderCounts CountWhatItHolds(const std::string& folder, bool omitSize, Pace& pace) {
  FolderCounts counts;
  double ownSize = omitSize ? 0 : -1;
  Status read = CountFiles(folder, false, counts.files, ownSize, pace);
  if (read.Ok()) read = CountSubfolders(folder, counts.subfolders);
  if (!read.Ok()) {
    // EACCES becomes the short "Permission denied" text; any other failure keeps the status's own
    // text. Either way no size is worked out.
    counts.failure = read.Code() == EACCES ? std::string(kPermissionDenied) : read.Text();
    return counts;
  }
  if (omitSize) return counts;
  // With no subfolders, the folder's own files are all its size, so the tree walk is skipped.
  if (counts.subfolders == 0) {
    counts.size = ownSize;
    return counts;
  }
  const TreeCount tree = CountFilesInTree(folder, kTreeFileLimit, true, pace);
  counts.size = tree.sizeTotal;
  // The size is a lower bound when the walk reached the file limit, met an error or was denied
  // somewhere in the tree.
  counts.sizeIsLowerBound =
      tree.limit == kOverLimit || tree.errorNumber != 0 || tree.blnPermissionDenied;
  return counts;
}

// Sorts through the texts. Each subfolder waits in a multimap under its text, the texts are
// sorted, and each sorted text takes back one subfolder. Erasing the one taken lets equal texts
// claim their remaining subfolders in turn.
void SortByText(std::vector<Subfolder>& subfolders) {
  std::vector<std::string> texts;
  std::multimap<std::string, Subfolder> byText;
  for (Subfolder& subfolder : subfolders) {
    texts.push_back(subfolder.Text());
    byText.emplace(texts.back(), std::move(subfolder));
  }
  SortAscendingEx(texts, 0, static_cast<int>(texts.size()) - 1, true);
  subfolders.clear();
  for (const std::string& text : texts) {
    const auto found = byText.find(text);
    subfolders.push_back(std::move(found->second));
    byText.erase(found);
  }
}

}  // namespace

std::string DetailsOf(const FolderCounts& counts, bool omitSize) {
  std::string details = "{";
  if (!counts.failure.empty()) {
    details += counts.failure;
  } else {
    details += Counted(counts.files, "file", "files");
    details += " and ";
    details += Counted(counts.subfolders, "subfolder", "subfolders");
    if (!omitSize && (counts.files > 0 || counts.subfolders > 0)) {
      details += ", ";
      if (counts.sizeIsLowerBound) details += "over ";
      details += FormatSize(counts.size, 2);
    }
  }
  return details + "}";
}

Subfolder DescribeSubfolder(const std::string& folder, std::string name, bool omitSize,
                            Pace& pace) {
  Subfolder subfolder;
  subfolder.name = std::move(name);
  bool denied = false;
  subfolder.emptyOrUnreadable = IsFolderEmpty(folder, denied);
  // The details and the size come from the same count, so they agree.
  const FolderCounts counts = CountWhatItHolds(folder, omitSize, pace);
  subfolder.details = DetailsOf(counts, omitSize);
  subfolder.size = counts.size;
  subfolder.sizeIsLowerBound = counts.sizeIsLowerBound;
  return subfolder;
}

Status ReadSubfolders(std::string topFolder, const SubfolderReading& options,
                      std::vector<Subfolder>& subfolders, const std::function<bool(int)>& keepGoing,
                      Pace& pace) {
  subfolders.clear();
  AddTrailingBackslash(topFolder);
  std::vector<std::string> names;
  // When the listing fails, the function returns at once and subfolders stays empty.
  if (const Status listed = SubfolderNames(topFolder, names); !listed.Ok()) return listed;
  for (std::string& name : names) {
    const std::string path = topFolder + name;
    // The test looks at the whole upper-cased path. A top folder that lies inside $RECYCLE.BIN
    // therefore leaves out every subfolder.
    if (options.excludeRecycleBin && UpperCase(path).find(kRecycleBin) != std::string::npos) {
      continue;
    }
    subfolders.push_back(DescribeSubfolder(path + "/", std::move(name), options.omitSize, pace));
    // keepGoing gets the count so far, for example 3 after the third subfolder. Stopping returns
    // kStopped and leaves the subfolders read so far in the list, unsorted.
    if (!keepGoing(static_cast<int>(subfolders.size()))) {
      return Status(SubfolderListFailure::kStopped, "");
    }
  }
  // Sorting happens only once every subfolder has been read.
  SortByText(subfolders);
  return {};
}

}  // namespace tovl
