/*
 * Writes the file through a StagedFile in four steps that stop at the first failure: create the
 * work file beside the path, take the path's permissions, write, then commit over the path.
 */
#include "common/WriteWholeFile.h"

#include <cerrno>

#include "common/StagedFile.h"

namespace tovl {

Status WriteWholeFile(const std::string& path, std::string_view content) {
  StagedFile file;
  const bool written = file.CreateBeside(path).Ok() && file.TakePermissionsOf(path).Ok() &&
                       file.Write(content.data(), content.size()).Ok() && file.Commit(path).Ok();
  return written ? Status() : Status::FromErrorNumber(errno);
}

}  // namespace tovl
