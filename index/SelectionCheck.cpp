/*
 * Answers the index window's questions about its selection. It counts the top folder's entries,
 * filters lines of relative folders or files down to those that exist, sorts lines, and builds the
 * count captions.
 */
#include "index/SelectionCheck.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "common/Formatting.h"
#include "common/Language.h"
#include "common/ProgramTextNumbers.h"
#include "common/QuickSort.h"
#include "common/StrProc.h"
#include "index/FileSelection.h"

namespace fs = std::filesystem;

namespace tovl {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  // CR LF goes only between lines; no lines give an empty string.
  for (const std::string& line : lines) text += (text.empty() ? "" : kCrLf) + line;
  return text;
}

template <typename Exists>
std::string KeepExisting(const std::string& topFolder, std::string_view lines, bool& changed,
                         Exists exists) {
  std::vector<std::string> kept;
  const std::vector<std::string> entries = ParseLines(lines);
  for (const std::string& entry : entries) {
    std::error_code ignored;
    // A path whose check fails counts as missing; the entry is appended to topFolder as text, with
    // no separator added.
    if (exists(fs::path(topFolder + entry), ignored)) kept.push_back(entry);
  }
  changed = kept.size() != entries.size();
  // With nothing dropped, the caller gets its own text back unchanged, spacing included.
  return changed ? Joined(kept) : std::string(lines);
}

}  // namespace

TopFolderContents ReadTopFolderContents(const std::string& topFolder) {
  TopFolderContents contents;
  std::error_code error;
  // The walk ends quietly at the first error and keeps what was counted so far.
  for (fs::directory_iterator it(topFolder, error), end; !error && it != end; it.increment(error)) {
    std::error_code kindError;
    if (it->is_directory(kindError)) {
      // is_directory follows links, so a link to a folder passes it and is_symlink then keeps it
      // from counting; once true, hasSubfolders stays true.
      contents.hasSubfolders = contents.hasSubfolders || !it->is_symlink(kindError);
    } else {
      // Every entry that is not a folder counts as a file, including one whose kind cannot be
      // read.
      ++contents.files;
    }
  }
  return contents;
}

std::string KeepExistingFolders(const std::string& topFolder, std::string_view lines,
                                bool& changed) {
  return KeepExisting(topFolder, lines, changed,
                      [](const fs::path& p, std::error_code& e) { return fs::is_directory(p, e); });
}

std::string KeepExistingFiles(const std::string& topFolder, std::string_view lines, bool& changed) {
  return KeepExisting(topFolder, lines, changed, [](const fs::path& p, std::error_code& e) {
    return fs::exists(p, e) && !fs::is_directory(p, e);
  });
}

std::string SortedLines(std::string_view lines) {
  std::vector<std::string> entries = ParseLines(lines);
  // Bounds are inclusive, so no lines give the range 0 .. -1.
  SortAscending(entries, 0, static_cast<int>(entries.size()) - 1);
  return Joined(entries);
}

std::string ExcludeTopFilesCaption(std::int32_t files) {
  if (files == 1) return "Exclude the single file in the top folder.";
  return "Exclude the" + Str(files) + " files in the top folder.";
}

std::string IncludedFoldersCountText(std::int32_t count) {
  if (count == 1) return GetProgramText(text::kOneSubfolderIncluded);
  return NumberWord(count) + " " + GetProgramText(text::kSubfoldersIncluded);
}

std::string ExcludedFilesCountText(std::int32_t count) {
  if (count == 0) return "No files are excluded.";
  if (count == 1) return "One file is excluded.";
  // The "99" in the program text is replaced by the count, with its blanks trimmed.
  return ReplaceAll(GetProgramText(text::kFilesExcluded), "99", Trim(Str(count)));
}

}  // namespace tovl
