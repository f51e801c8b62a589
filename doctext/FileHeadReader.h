#pragma once
// The title and description finders' way into the files found: the DOCX test, and a file's
// bytes read once, block by block as far as lines are asked for, so that looking for the title
// and then the description of a file reads it once. Opening a file lets go of the one before.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/FileHeadBatch.h"
#include "common/Status.h"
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
  // Whether a file (anything but a folder) is at the path, as FileExists tells it. The file is
  // opened and its first block read to find out, and kept for the reads that follow, so that a
  // file listed costs one opening.
  bool Exists(const std::string& path);
  // Reads the first block of each of the files about to be looked at, all together; taken in
  // this order, a file costs no system call of its own unless more than its first block is
  // wanted.
  void ReadAhead(std::vector<std::string> paths);
  // Drops the file and the blocks read ahead; the next use reads afresh.
  void Forget();

 private:
  Status Open(const std::string& path);
  // The first block of the file, from the blocks read ahead when it is the next of them.
  FileHead ReadFirstBlock(const std::string& path);
  void Close();
  static bool FailureLeavesAFile(const Status& opened);
  std::string_view Head(std::size_t size);
  bool ReadLine(std::size_t& pos, std::string& line);
  bool ReadMore();

  std::string path_;  // of the open file, empty when none is
  int fd_ = -1;       // opened again for what follows its first block
  bool folder_ = false;
  std::string_view read_;  // what was read of the open file: in the blocks read ahead or own_
  std::string own_;        // bytes the reader read itself
  bool atEnd_ = false;
  FileHeadBatch ahead_;
  std::vector<std::string> aheadPaths_;
  std::size_t aheadNext_ = 0;
};

}  // namespace tovl
