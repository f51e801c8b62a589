#include "common/WriteWholeFile.h"

#include <cerrno>

#include "common/StagedFile.h"

namespace tovl {

Status WriteWholeFile(const std::string& path, std::string_view content) {
  StagedFile file;
  const bool written = file.CreateBeside(path) && file.TakePermissionsOf(path) &&
                       file.Write(content.data(), content.size()) && file.Commit(path);
  return written ? Status() : Status::FromErrorNumber(errno);
}

}  // namespace tovl
