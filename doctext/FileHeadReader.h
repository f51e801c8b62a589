#pragma once
// The title and description finders' way into one file: the DOCX test, and the file's bytes
// read once, block by block as far as lines are asked for, so that looking for the title and
// then the description of a file reads it once. Forget() before the next file.
#include <cstddef>
#include <string>

#include "doctext/HtmlTitle.h"

namespace tovl {

class FileHeadReader {
 public:
  FileHeadReader() = default;
  FileHeadReader(const FileHeadReader&) = delete;
  FileHeadReader& operator=(const FileHeadReader&) = delete;
  ~FileHeadReader();

  // What the finders take; it reads through this object, which must outlive its use.
  FileTextAccess Access();
  // Whether a file (anything but a folder) is at the path, as FileExists tells it, and whether
  // a regular file is. The file is opened to find out and stays open for the reads that follow,
  // so that a file listed costs one opening.
  bool Exists(const std::string& path);
  bool IsRegularFile(const std::string& path);
  // Closes the file and drops its bytes; the next use reads afresh.
  void Forget();

 private:
  enum class Kind { kRegular, kFolder, kOther };

  bool Open(const std::string& path, std::string& error);
  bool OpenFailureLeavesAFile() const;
  std::string_view Head(std::size_t size);
  bool ReadLine(std::size_t& pos, std::string& line);
  bool ReadMore();

  std::string path_;
  int fd_ = -1;
  int openError_ = 0;
  Kind kind_ = Kind::kOther;
  std::string bytes_;
  bool atEnd_ = false;
};

}  // namespace tovl
