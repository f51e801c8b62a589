#pragma once
// The first bytes of a file and its length, read with one open: what the text-kind test and the
// zip test look at. The file stays open after those bytes for a caller that reads on.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace tovl {

struct FileStart {
  bool exists = false;  // a file (not a folder) is at the path; a link is followed
  int errorNumber = 0;  // the system's error number when opening or reading failed, else 0;
                        // ENODEV for a pipe, socket or device, which is never opened
  std::uintmax_t length = 0;
  std::string bytes;  // up to the requested number of bytes from the start

  struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  // Open just after bytes when they were read without an error; unbuffered.
  std::unique_ptr<std::FILE, CloseFile> rest;
};

FileStart ReadFileStart(const std::string& path, std::size_t count);

}  // namespace tovl
