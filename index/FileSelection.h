#pragma once
// Which files an index run takes: the selection a person gives (top folder, included
// subfolders, exclusions, sizes) and the rules applied to every file the walk meets.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tovl {

// What a selection is made of, as a person gives it. Folders end in "/"; the lists of folders
// and files hold their lines separated by CR LF, the path fragments are separated by commas, and
// the sizes are texts read as a size box reads them.
struct SelectionChoices {
  std::string topFolder;
  std::string includedFolders;
  bool includeSubfoldersOfSubfolders = false;
  bool excludeFilesInTopFolder = false;
  std::string excludedFiles;
  std::string excludedFilepaths;
  std::string minimumFilesize;
  std::string maximumFilesize;
};

// The lines of a multi-line box: cut at CR LF, trimmed, empty lines dropped.
std::vector<std::string> ParseLines(std::string_view text);
// The fragments of the path-fragment box: cut at commas, trimmed, empty pieces dropped.
std::vector<std::string> ParseFragments(std::string_view text);
// Every extension ever excluded, each followed by one blank.
extern const std::string_view strExcludedExtensions;
// True when ext followed by a blank occurs in the list (so "" and "at" are excluded too).
bool IsExcludedExtension(std::string_view ext);

// Whether a file name is one of this program's work files, which no run takes, whoever left
// them: a staged file's work name ("p_index.tovl.part1": an index run's texts, its compressed
// index and data file, a report's, an expansion's), or "<project>_index.tdwenc", the fixed name
// under which earlier versions compressed an index.
bool IsProgramWorkFile(std::string_view name);

class FileSelection {
 public:
  explicit FileSelection(const SelectionChoices& choices);

  // Whether the file is left out. A document that is converted before it is read (`document`)
  // is never left out by its extension: the excluded extensions name "pdf", which is left out
  // only when the file is no PDF document.
  bool IsExcludedFile(std::string_view path, bool document = false) const;
  bool IsExcludedPath(std::string_view path) const;
  bool IsSizeAdmitted(std::uintmax_t size) const;
  bool IsIncludedFolder(std::string_view folder) const;

  // An excluded-file entry that is not a relative path (starts with "/", or has a drive colon):
  // the first such entry, or "".
  std::string FirstAbsoluteExclusion() const;

  const std::string& strTopFolder() const { return topFolder_; }
  bool HasIncludedSubfolders() const { return !strIncludedFolders_.empty(); }
  bool ExcludesFilesInTopFolder() const { return chkExcludeFilesInTopFolder_; }
  bool HasExcludedFiles() const { return !strExcludedFiles_.empty(); }

  std::int32_t lngMinFilesize = 0;
  std::int32_t lngMaxFilesizeKb = 0;

 private:
  std::string topFolder_;
  std::vector<std::string> strIncludedFolders_;
  std::vector<std::string> strExcludedFiles_;
  std::vector<std::string> strExcludedFilepaths_;  // lower-cased
  bool chkIncludeSubfoldersOfSubfolders_;
  bool chkExcludeFilesInTopFolder_;
};

// A size box's value: Val of the trimmed text, rounded half to even, within 32 bits.
std::int32_t SizeBoxValue(std::string_view text);

}  // namespace tovl
