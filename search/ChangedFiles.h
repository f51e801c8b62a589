#pragma once
// How old a loaded index is: the files of its list that changed on disk since the index file was
// written. It only reads the file system, so it may run on a thread of its own while the window
// goes on.
#include <cstdint>
#include <string>
#include <vector>

#include "common/FileIdentity.h"

namespace tovl {

struct ChangedFilesCheck {
  std::vector<std::string> files;  // the index's file list, paths under the top folder
  std::string topFolder;           // ends in a separator
  FileIdentity indexFile;          // the index file as it was loaded

  bool operator==(const ChangedFilesCheck& other) const {
    return indexFile == other.indexFile && topFolder == other.topFolder;
  }
};

// The number of listed files modified after the index file, or gone.
std::int32_t CountChangedFiles(const ChangedFilesCheck& check);

}  // namespace tovl
