#include "doctext/StandardFileTextAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "doctext/DocxDetect.h"

namespace tovl {

namespace {

constexpr std::size_t kBlockSize = 16 * 1024;

// The bytes of the file read last, read block by block as far as lines are asked for. The title
// and the description of a file are looked for one after the other, so the second look reads
// what the first already has; a file changed in between (another size or time) is read afresh.
// The file stays open until another one is read.
class FileHead {
 public:
  // Starts reading `path` again from its first line; false with the system's description.
  bool Open(const std::string& path, std::string& error) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
      error = std::strerror(errno);
      return false;
    }
    const bool same = fd_ >= 0 && path == path_ && status.st_dev == status_.st_dev &&
                      status.st_ino == status_.st_ino && status.st_size == status_.st_size &&
                      status.st_mtim.tv_sec == status_.st_mtim.tv_sec &&
                      status.st_mtim.tv_nsec == status_.st_mtim.tv_nsec;
    if (same) return true;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      error = std::strerror(errno);
      return false;
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    path_ = path;
    status_ = status;
    bytes_.clear();
    atEnd_ = false;
    return true;
  }

  // The first `size` bytes, fewer when the file is shorter.
  std::string Head(std::size_t size) {
    while (bytes_.size() < size && ReadMore()) {
    }
    return bytes_.substr(0, size);
  }

  // The next standard line from `pos` (cut at CR or CR LF; a lone LF stays in the line), or
  // false once the file is used up or cannot be read.
  bool NextLine(std::size_t& pos, std::string& line) {
    line.clear();
    std::size_t end = bytes_.find('\r', pos);
    while (end == std::string::npos && ReadMore()) end = bytes_.find('\r', pos);
    if (end == std::string::npos) {
      if (pos >= bytes_.size()) return false;
      end = bytes_.size();
    }
    line.assign(bytes_, pos, end - pos);
    pos = end + 1;
    // A CR LF ends one line; look at the byte after the CR even when it is in the next block.
    if (pos == bytes_.size()) ReadMore();
    if (pos < bytes_.size() && bytes_[pos] == '\n') ++pos;
    return true;
  }

 private:
  bool ReadMore() {
    if (atEnd_ || fd_ < 0) return false;
    const std::size_t old = bytes_.size();
    bytes_.resize(old + kBlockSize);
    const ssize_t got = ::pread(fd_, bytes_.data() + old, kBlockSize, static_cast<off_t>(old));
    bytes_.resize(old + static_cast<std::size_t>(got > 0 ? got : 0));
    if (got <= 0) {
      atEnd_ = true;
      // A file that cannot be read further is taken again next time.
      if (got < 0) path_.clear();
    }
    return got > 0;
  }

  std::string path_;
  struct stat status_ {};
  int fd_ = -1;
  std::string bytes_;
  bool atEnd_ = false;
};

FileHead& LastFile() {
  static FileHead head;
  return head;
}

std::optional<NextLine> OpenLines(const std::string& path, std::string& error) {
  FileHead& head = LastFile();
  if (!head.Open(path, error)) return std::nullopt;
  auto pos = std::make_shared<std::size_t>(0);
  return NextLine([pos, &head](std::string& line) { return head.NextLine(*pos, line); });
}

std::optional<std::string> ReadHead(const std::string& path, std::size_t size) {
  FileHead& head = LastFile();
  std::string error;
  if (!head.Open(path, error)) return std::nullopt;
  return head.Head(size);
}

}  // namespace

const FileTextAccess& StandardFileTextAccess() {
  static const FileTextAccess access{IsDocxFile, OpenLines, ReadHead};
  return access;
}

}  // namespace tovl
