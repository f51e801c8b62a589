/*
 * Turns the choices given for a run into normalised lists and flags, then answers for each folder
 * and file the walk meets whether it is taken. The constructor prepares the texts once: the top
 * folder gets its trailing slash, included folders lose theirs, path fragments are lower-cased and
 * sizes are clamped to 32 bits. After that the checks only compare strings.
 */
#include "index/FileSelection.h"

#include <cmath>
#include <limits>

#include "common/CharClasses.h"
#include "common/Folder.h"
#include "common/StagedFile.h"
#include "common/StrProc.h"
#include "doctext/FileExtension.h"

namespace tovl {

const std::string_view strExcludedExtensions =
    "bas bat bin bmp cgi com css dbf dll doc drv exe fmt frm frx fx gdoc gif tovl ico idx ini jpe "
    "jpg js kbd mdb ocx ovl pdf png prg rar rsc scr swp sys tiff tlb usri usrs vbp vbw vbs vbx vxd "
    "xls zip htaccess ";

namespace {

std::string WithoutTrailingSlashes(std::string_view path) {
  std::string text(path);
  StripTrailing(text, "/");
  return text;
}

}  // namespace

std::vector<std::string> ParseLines(std::string_view text) { return SplitTrimmed(text, "\r\n"); }

std::vector<std::string> ParseFragments(std::string_view text) { return SplitTrimmed(text, ","); }

bool IsExcludedExtension(std::string_view ext) {
  // A plain substring search, so any tail of a listed extension is found with its blank too: "iff"
  // and "ff" match inside "tiff ".
  return strExcludedExtensions.find(std::string(ext) + " ") != std::string_view::npos;
}

std::int32_t SizeBoxValue(std::string_view text) {
  // The clamp comes before the cast, because casting a double outside the int32 range to int32 is
  // undefined.
  const double value = std::nearbyint(Val(Trim(text)));
  if (value >= std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  if (value <= std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

bool IsProgramWorkFile(std::string_view name) {
  return IsWorkFileName(name) || name.ends_with("_index.tdwenc");
}

FileSelection::FileSelection(const SelectionChoices& choices)
    : topFolder_(choices.topFolder),
      strIncludedFolders_(ParseLines(choices.includedFolders)),
      strExcludedFiles_(ParseLines(choices.excludedFiles)),
      chkIncludeSubfoldersOfSubfolders_(choices.includeSubfoldersOfSubfolders),
      chkExcludeFilesInTopFolder_(choices.excludeFilesInTopFolder) {
  AddTrailingBackslash(topFolder_);
  for (std::string& entry : strIncludedFolders_) StripTrailing(entry, "/");
  for (const std::string& fragment : ParseFragments(choices.excludedFilepaths)) {
    strExcludedFilepaths_.push_back(LowerCase(fragment));
  }
  lngMinFilesize = SizeBoxValue(choices.minimumFilesize);
  lngMaxFilesizeKb = SizeBoxValue(choices.maximumFilesize);
}

bool FileSelection::IsExcludedFile(std::string_view path, bool document) const {
  // With no '/' in path, rfind gives npos and npos + 1 wraps to 0, so the whole path is taken as
  // the name and the folder below comes out empty.
  if (IsProgramWorkFile(path.substr(path.rfind('/') + 1))) return true;
  if (!document && IsExcludedExtension(FileExtension(path))) return true;
  const std::string_view folder = path.substr(0, path.rfind('/') + 1);
  if (chkExcludeFilesInTopFolder_ && folder == topFolder_) return true;
  for (const std::string& entry : strExcludedFiles_) {
    // Matches only when path is exactly the top folder followed by the entry, case-sensitively:
    // with top "/data/" and entry "a/b.txt", "/data/a/b.txt" is left out but "/data/x/a/b.txt" is
    // not.
    if (path.size() == topFolder_.size() + entry.size() && path.starts_with(topFolder_) &&
        path.ends_with(entry)) {
      return true;
    }
  }
  return false;
}

bool FileSelection::IsExcludedPath(std::string_view path) const {
  if (strExcludedFilepaths_.empty()) return false;
  const std::string lower = LowerCase(path);
  for (const std::string& fragment : strExcludedFilepaths_) {
    if (lower.find(fragment) != std::string::npos) return true;
  }
  return false;
}

bool FileSelection::IsSizeAdmitted(std::uintmax_t size) const {
  // A negative minimum admits every size, and a maximum of 0 sets no upper bound. The product is
  // taken in double so that a maximum near the 32-bit limit times 1024 cannot overflow: a maximum
  // of 100 admits up to 102400 bytes.
  if (static_cast<std::intmax_t>(size) < lngMinFilesize) return false;
  return lngMaxFilesizeKb == 0 ||
         static_cast<double>(size) <= static_cast<double>(lngMaxFilesizeKb) * 1024;
}

bool FileSelection::IsIncludedFolder(std::string_view folder) const {
  const std::string path = WithoutTrailingSlashes(folder);
  if (path == WithoutTrailingSlashes(topFolder_)) return !chkExcludeFilesInTopFolder_;
  if (!path.starts_with(topFolder_)) return false;
  const std::string relative = path.substr(topFolder_.size());
  for (const std::string& entry : strIncludedFolders_) {
    // The first entry that matches decides; path fragments are weighed only when subfolders of
    // subfolders are taken.
    const bool included =
        chkIncludeSubfoldersOfSubfolders_ ? IsInFolder(relative, entry, false) : relative == entry;
    if (included) return !chkIncludeSubfoldersOfSubfolders_ || !IsExcludedPath(path);
  }
  return false;
}

std::string FileSelection::FirstAbsoluteExclusion() const {
  for (const std::string& entry : strExcludedFiles_) {
    if (entry.starts_with('/') || entry.starts_with('\\') ||
        (entry.size() > 1 && entry[1] == ':')) {
      return entry;
    }
  }
  return {};
}

}  // namespace tovl
