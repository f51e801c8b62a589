#include "doctext/FileHeadReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include "common/FileProc.h"
#include "doctext/DocxDetect.h"

namespace tovl {

namespace {

constexpr std::size_t kBlockSize = 8 * 1024;
constexpr std::size_t kKeptCapacity = 1 << 20;

}  // namespace

FileHeadReader::~FileHeadReader() { Forget(); }

void FileHeadReader::Forget() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  path_.clear();
  // A buffer that a long line made large is given back.
  if (bytes_.capacity() > kKeptCapacity) std::string().swap(bytes_);
  bytes_.clear();
  atEnd_ = false;
}

FileTextAccess FileHeadReader::Access() {
  return {IsDocxFile,
          [this](const std::string& path, std::string& error) -> std::optional<NextLine> {
            if (!Open(path, error)) return std::nullopt;
            auto pos = std::make_shared<std::size_t>(0);
            return NextLine([this, pos](std::string& line) { return ReadLine(*pos, line); });
          },
          [this](const std::string& path, std::size_t size) -> std::optional<std::string_view> {
            std::string error;
            if (!Open(path, error)) return std::nullopt;
            return Head(size);
          },
          [this](const std::string& path) { return IsRegularFile(path); }};
}

bool FileHeadReader::Exists(const std::string& path) {
  std::string error;
  if (Open(path, error)) return kind_ != Kind::kFolder;
  return OpenFailureLeavesAFile() && FileExists(path);
}

bool FileHeadReader::IsRegularFile(const std::string& path) {
  std::string error;
  if (Open(path, error)) return kind_ == Kind::kRegular;
  std::error_code ignored;
  return OpenFailureLeavesAFile() && std::filesystem::is_regular_file(path, ignored);
}

// Whether the file that could not be opened may still be there (not readable by this user).
bool FileHeadReader::OpenFailureLeavesAFile() const {
  return openError_ != ENOENT && openError_ != ENOTDIR;
}

// Starts reading `path` again from its first line, keeping what was read of it; false with the
// system's description.
bool FileHeadReader::Open(const std::string& path, std::string& error) {
  if (fd_ >= 0 && path == path_) return true;
  Forget();
  // Not held up by a pipe that took a found file's place.
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd_ < 0) {
    openError_ = errno;
    error = std::strerror(openError_);
    return false;
  }
  path_ = path;
  struct stat status {};
  const bool known = ::fstat(fd_, &status) == 0;
  kind_ = !known                     ? Kind::kOther
          : S_ISREG(status.st_mode) ? Kind::kRegular
          : S_ISDIR(status.st_mode) ? Kind::kFolder
                                    : Kind::kOther;
  return true;
}

// The first `size` bytes, fewer when the file is shorter.
std::string_view FileHeadReader::Head(std::size_t size) {
  while (bytes_.size() < size && ReadMore()) {
  }
  return std::string_view(bytes_).substr(0, size);
}

// The next standard line from `pos` (cut at CR or CR LF; a lone LF stays in the line), or false
// once the file is used up or cannot be read.
bool FileHeadReader::ReadLine(std::size_t& pos, std::string& line) {
  line.clear();
  std::size_t end = bytes_.find('\r', pos);
  // Each block read is searched once.
  for (std::size_t searched = bytes_.size(); end == std::string::npos && ReadMore();
       searched = bytes_.size()) {
    end = bytes_.find('\r', searched);
  }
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

bool FileHeadReader::ReadMore() {
  // Only regular files are read: a device or a pipe in a found file's place may never end.
  if (atEnd_ || fd_ < 0 || kind_ != Kind::kRegular) return false;
  const std::size_t old = bytes_.size();
  bytes_.resize(old + kBlockSize);
  const ssize_t got = ::pread(fd_, bytes_.data() + old, kBlockSize, static_cast<off_t>(old));
  bytes_.resize(old + static_cast<std::size_t>(got > 0 ? got : 0));
  atEnd_ = got <= 0;
  return got > 0;
}

}  // namespace tovl
