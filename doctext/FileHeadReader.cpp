#include "doctext/FileHeadReader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <new>

#include "common/FileProc.h"
#include "doctext/DocxDetect.h"

namespace tovl {

namespace {

constexpr std::size_t kBlockSize = 8 * 1024;
constexpr std::size_t kKeptCapacity = 1 << 20;

}  // namespace

FileHeadReader::~FileHeadReader() { Close(); }

void FileHeadReader::ReadAhead(std::vector<std::string> paths) {
  // The open file's bytes may lie in the blocks read before.
  Close();
  aheadPaths_ = std::move(paths);
  aheadNext_ = 0;
  try {
    ahead_.Read(aheadPaths_, kBlockSize);
  } catch (const std::bad_alloc&) {
    // Without room for their heads, the files are read one by one.
    aheadPaths_.clear();
  }
}

void FileHeadReader::Forget() {
  Close();
  aheadPaths_.clear();
  aheadNext_ = 0;
}

void FileHeadReader::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  path_.clear();
  // A buffer that a long line made large is given back.
  if (own_.capacity() > kKeptCapacity) std::string().swap(own_);
  own_.clear();
  read_ = {};
  atEnd_ = false;
}

FileTextAccess FileHeadReader::Access() {
  return {IsDocxFile,
          [this](const std::string& path, std::string& error) -> std::optional<NextLine> {
            if (const Status opened = Open(path); !opened.Ok()) {
              error = opened.Text();
              return std::nullopt;
            }
            auto pos = std::make_shared<std::size_t>(0);
            return NextLine([this, pos](std::string& line) { return ReadLine(*pos, line); });
          },
          [this](const std::string& path, std::size_t size) -> std::optional<std::string_view> {
            if (!Open(path).Ok()) return std::nullopt;
            return Head(size);
          },
          [this](const std::string& path) { return Exists(path); }};
}

bool FileHeadReader::Exists(const std::string& path) {
  const Status opened = Open(path);
  if (opened.Ok()) return !folder_;
  return FailureLeavesAFile(opened) && FileExists(path);
}

// Whether the file that could not be opened may still be there (not readable by this user).
bool FileHeadReader::FailureLeavesAFile(const Status& opened) {
  return opened.Code() != ENOENT && opened.Code() != ENOTDIR;
}

// Starts reading `path` again from its first line, keeping what was read of it. A failure's code
// is the system's error number.
Status FileHeadReader::Open(const std::string& path) {
  if (!path_.empty() && path == path_) return {};
  Close();
  const FileHead head = ReadFirstBlock(path);
  if (head.openError != 0) return Status::FromErrorNumber(head.openError);
  path_ = path;
  folder_ = head.IsFolder();
  // A block read short is the end of a file.
  atEnd_ = head.readError != 0 || read_.size() < kBlockSize;
  return {};
}

FileHead FileHeadReader::ReadFirstBlock(const std::string& path) {
  if (aheadNext_ < aheadPaths_.size() && aheadPaths_[aheadNext_] == path) {
    const FileHead& head = ahead_[aheadNext_++];
    read_ = head.bytes;
    return head;
  }
  own_.resize(kBlockSize);
  const FileHead head = ReadFileHead(path, own_.data(), kBlockSize);
  own_.resize(head.bytes.size());
  read_ = own_;
  return head;
}

// The first `size` bytes, fewer when the file is shorter.
std::string_view FileHeadReader::Head(std::size_t size) {
  while (read_.size() < size && ReadMore()) {
  }
  return read_.substr(0, size);
}

// The next standard line from `pos` (cut at CR or CR LF; a lone LF stays in the line), or false
// once the file is used up or cannot be read.
bool FileHeadReader::ReadLine(std::size_t& pos, std::string& line) {
  line.clear();
  std::size_t end = read_.find('\r', pos);
  // Each block read is searched once.
  for (std::size_t searched = read_.size(); end == std::string_view::npos && ReadMore();
       searched = read_.size()) {
    end = read_.find('\r', searched);
  }
  if (end == std::string_view::npos) {
    if (pos >= read_.size()) return false;
    end = read_.size();
  }
  line.assign(read_.substr(pos, end - pos));
  pos = end + 1;
  // A CR LF ends one line; look at the byte after the CR even when it is in the next block.
  if (pos == read_.size()) ReadMore();
  if (pos < read_.size() && read_[pos] == '\n') ++pos;
  return true;
}

bool FileHeadReader::ReadMore() {
  if (atEnd_) return false;
  if (fd_ < 0) {
    // What follows the first block is read from the file opened again, if it is still a
    // regular file: a device or a pipe in its place may never end.
    fd_ = OpenWithoutWaiting(path_);
    struct stat status {};
    if (fd_ < 0 || ::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
      atEnd_ = true;
      return false;
    }
  }
  // The first block, when it was read ahead, is taken into the reader's own bytes.
  if (read_.data() != own_.data()) own_.assign(read_);
  const std::size_t old = own_.size();
  own_.resize(old + kBlockSize);
  const ssize_t got = ::pread(fd_, own_.data() + old, kBlockSize, static_cast<off_t>(old));
  own_.resize(old + static_cast<std::size_t>(got > 0 ? got : 0));
  read_ = own_;
  atEnd_ = got <= 0;
  return got > 0;
}

}  // namespace tovl
