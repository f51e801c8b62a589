#pragma once
// The names of a project's files: its index file "<project>_index.tovl", its data file
// "<project>_data.tovl", its search file "<project>_search.tovl" and the lock "<project>_lock.tovl"
// a run holds while it puts them in place, all in the project's output folder. Every part of the
// program takes them from here.
#include <string>
#include <string_view>

namespace tovl {

inline constexpr std::string_view kIndexFileEnding = "_index.tovl";
inline constexpr std::string_view kDataFileEnding = "_data.tovl";
inline constexpr std::string_view kLockFileEnding = "_lock.tovl";
inline constexpr std::string_view kTextCacheEnding = "_text.tovl";
inline constexpr std::string_view kSearchFileEnding = "_search.tovl";

// The files of a project in its output folder (a folder ending in "/", or "" for the name
// alone).
struct ProjectFiles {
  ProjectFiles(std::string_view outputFolder, std::string_view projectName);
  std::string index;  // <project>_index.tovl
  std::string data;   // <project>_data.tovl
  // <project>_search.tovl, what a search needs of the index file, ready to be mapped
  // (SearchFile.h); the search makes it again whenever it is missing or of another index file.
  std::string search;
  // <project>_lock.tovl, there only while a run puts its files in place; the file selection
  // never takes it, as it never takes any ".tovl" file.
  std::string lock;
};

// Whether the path names an index file: its name ends in "_index.tovl".
bool IsIndexFileName(std::string_view indexFile);
// The data file beside an index file: the path with its "_index.tovl" ending replaced by
// "_data.tovl". Only for a name IsIndexFileName accepts.
std::string DataFilePath(std::string_view indexFile);
// The converted-text cache beside an index file, "<project>_text.tovl": the text the search read
// of the project's PDF, OpenDocument and EPUB documents. Derived, like the data file, and never
// required. Only for a name IsIndexFileName accepts.
std::string TextCachePath(std::string_view indexFile);
// The search file beside an index file, named as its data file is.
std::string SearchFilePath(std::string_view indexFile);

}  // namespace tovl
