#include "doctext/FileStart.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace tovl {

FileStart ReadFileStart(const std::string& path, std::size_t count) {
  namespace fs = std::filesystem;
  FileStart start;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status) || fs::is_directory(status)) return start;
  start.exists = true;
  if (!fs::is_regular_file(status)) {
    // A pipe, socket or device: opening one could wait forever for a writer.
    start.errorNumber = ENODEV;
    return start;
  }
  errno = 0;
  const auto close = [](std::FILE* f) { std::fclose(f); };
  const std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(path.c_str(), "rb"), close);
  if (!file) {
    start.errorNumber = errno != 0 ? errno : EIO;
    return start;
  }
  start.length = fs::file_size(path, ec);
  if (ec) {
    start.errorNumber = ec.value();
    return start;
  }
  start.bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(count, start.length)));
  const std::size_t got = std::fread(start.bytes.data(), 1, start.bytes.size(), file.get());
  if (got < start.bytes.size() && std::ferror(file.get())) {
    start.errorNumber = errno != 0 ? errno : EIO;
  }
  start.bytes.resize(got);
  return start;
}

}  // namespace tovl
