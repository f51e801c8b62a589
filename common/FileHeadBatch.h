#pragma once
// The first bytes of many files, read together: a list of found files reads a few kilobytes of
// each of hundreds of files, and one system call per file and step (open, read, close) costs
// more than the reading itself. Where the kernel offers io_uring, a whole batch of files is
// opened, read and closed in one call; elsewhere each file is read on its own, with the same
// outcome for regular files and folders. A file is read once, as far as asked, whatever its
// kind, and is not waited for: a pipe or a device in a file's place gives what it has at once
// (a device perhaps less than asked through the ring), a pipe with a writer and nothing written
// EAGAIN. Reading a pipe takes what it holds from its own reader.
#include <cerrno>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct io_uring;

namespace tovl {

struct FileHead {
  int openError = 0;       // errno of the opening; 0 when the file was opened
  int readError = 0;       // errno of the reading of a file opened
  std::string_view bytes;  // its first bytes, as many as asked for or fewer at its end

  bool IsFolder() const { return openError == 0 && readError == EISDIR; }
};

// The head of one file as its own system calls give it: `buffer` must hold `size` bytes and
// outlive the head.
FileHead ReadFileHead(const std::string& path, char* buffer, std::size_t size);

class FileHeadBatch {
 public:
  enum class Reading { kFastest, kFileByFile };

  explicit FileHeadBatch(Reading reading = Reading::kFastest);
  FileHeadBatch(const FileHeadBatch&) = delete;
  FileHeadBatch& operator=(const FileHeadBatch&) = delete;
  ~FileHeadBatch();

  // Reads up to `size` first bytes of each file; the heads stay until the next Read.
  void Read(std::span<const std::string> paths, std::size_t size);
  const FileHead& operator[](std::size_t i) const { return heads_[i]; }
  std::size_t Count() const { return heads_.size(); }

 private:
  // Reads the heads of files [from, to) through the ring; false when the ring failed, which
  // leaves those files unread and the ring closed.
  bool ReadThroughRing(std::span<const std::string> paths, std::size_t from, std::size_t to,
                       std::size_t size);
  // Hands the prepared requests to the kernel and takes the answer of each (the result of its
  // step, by the slot it names); false when the ring failed.
  bool TakeAnswers(std::size_t requests, std::vector<int>& results);
  bool CancelUnanswered(const std::vector<int>& results);
  void OpenRing();
  void CloseRing();

  std::unique_ptr<io_uring> ring_;
  std::vector<FileHead> heads_;
  std::unique_ptr<char[]> buffer_;
  std::size_t bufferSize_ = 0;
};

}  // namespace tovl
