#pragma once
// What the index window shows about the selection it holds: what the top folder holds, the
// included subfolders and excluded files that still exist, and the texts that count them.
#include <cstdint>
#include <string>
#include <string_view>

namespace tovl {

struct TopFolderContents {
  std::int32_t files = 0;
  bool hasSubfolders = false;
};

// The files lying directly in the folder and whether it has a subfolder; a link to a folder is
// no subfolder, since walks never follow one.
TopFolderContents ReadTopFolderContents(const std::string& topFolder);

// The lines of a multi-line box (CR LF between them) naming, relative to the top folder,
// folders (or files) that exist; `changed` tells whether any line was dropped. Blank lines and
// the blanks around a line go either way.
std::string KeepExistingFolders(const std::string& topFolder, std::string_view lines,
                                bool& changed);
std::string KeepExistingFiles(const std::string& topFolder, std::string_view lines, bool& changed);

// The lines sorted ascending, blank ones dropped, joined by CR LF.
std::string SortedLines(std::string_view lines);

// The caption of the check box that leaves out the files of the top folder.
std::string ExcludeTopFilesCaption(std::int32_t files);
// "One subfolder is included." or "<number in words> subfolders are included."
std::string IncludedFoldersCountText(std::int32_t count);
// "No files are excluded.", "One file is excluded." or "<n> files are excluded."
std::string ExcludedFilesCountText(std::int32_t count);

}  // namespace tovl
