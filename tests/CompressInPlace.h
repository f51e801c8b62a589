#pragma once
// A file compressed where it is, as an index run leaves its index file: through a work file
// beside it that then takes its name.
#include <cerrno>
#include <string>

#include "common/Compressor.h"
#include "common/StagedFile.h"
#include "common/Status.h"

namespace tovl {

inline Status CompressInPlace(const CompressorSession& compressor, const std::string& path) {
  StagedFile output;
  if (!output.CreateBeside(path).Ok()) return Status::FromErrorNumber(errno);
  const Status compressed = compressor.CompressFile(path, output);
  if (!compressed.Ok()) return compressed;
  return output.Commit(path).Ok() ? Status() : Status::FromErrorNumber(errno);
}

}  // namespace tovl
