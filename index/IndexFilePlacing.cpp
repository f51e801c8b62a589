#include "index/IndexFilePlacing.h"

#include <cerrno>
#include <cstdio>

#include "common/LockFile.h"
#include "common/StagedFile.h"

namespace tovl {

Status PlaceIndexFiles(StagedFile& data, StagedFile& search, StagedFile& index,
                       const ProjectFiles& files, std::chrono::milliseconds wait) {
  LockFile lock;
  if (!lock.Take(files.lock, wait)) {
    if (errno == EWOULDBLOCK) {
      return Status(EWOULDBLOCK,
                    "Another index run of this project is putting its files in place; the files "
                    "of this run were not placed.");
    }
    return Status::FromErrorNumber(errno);
  }
  // The earlier data file goes before the new one takes its name: a file renamed over another
  // is written out to the disk at once, hundreds of megabytes for a large data file.
  std::remove(files.data.c_str());
  if (Status renamed = data.Rename(files.data); !renamed.Ok()) return renamed;
  std::remove(files.search.c_str());
  Status placed = search.Rename(files.search);
  if (placed.Ok()) placed = index.Commit(files.index);
  if (!placed.Ok()) {
    std::remove(files.data.c_str());
    std::remove(files.search.c_str());
  }
  return placed;
}

}  // namespace tovl
