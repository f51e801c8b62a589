/*
 * Paths are built by plain joining of folder, project name and ending, so the folder must already
 * end in "/" or be empty. Paths of the files beside an index file swap its ending for another.
 */
#include "index/ProjectFiles.h"

namespace tovl {
namespace {

std::string Joined(std::string_view folder, std::string_view name, std::string_view ending) {
  std::string path(folder);
  path += name;
  path += ending;
  return path;
}

// The file of the same project as the index file, with another ending.
std::string BesideIndexFile(std::string_view indexFile, std::string_view ending) {
  // The ending's length is cut without checking the name, so "out/a_index.tovl" with "_data.tovl"
  // gives "out/a_data.tovl".
  indexFile.remove_suffix(kIndexFileEnding.size());
  return std::string(indexFile) + std::string(ending);
}

}  // namespace

ProjectFiles::ProjectFiles(std::string_view outputFolder, std::string_view projectName)
    : index(Joined(outputFolder, projectName, kIndexFileEnding)),
      data(Joined(outputFolder, projectName, kDataFileEnding)),
      search(Joined(outputFolder, projectName, kSearchFileEnding)),
      lock(Joined(outputFolder, projectName, kLockFileEnding)) {}

// The match is exact and case-sensitive.
bool IsIndexFileName(std::string_view indexFile) { return indexFile.ends_with(kIndexFileEnding); }

std::string DataFilePath(std::string_view indexFile) {
  return BesideIndexFile(indexFile, kDataFileEnding);
}

std::string TextCachePath(std::string_view indexFile) {
  return BesideIndexFile(indexFile, kTextCacheEnding);
}

std::string SearchFilePath(std::string_view indexFile) {
  return BesideIndexFile(indexFile, kSearchFileEnding);
}

}  // namespace tovl
