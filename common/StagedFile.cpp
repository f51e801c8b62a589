#include "common/StagedFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "common/FileProc.h"

namespace tovl {
namespace {

constexpr int kMaxWorkNameTries = 1000;
// A work file's name is its final name, this mark and a number from 1 to kMaxWorkNameTries.
constexpr std::string_view kWorkNameMark = ".part";
constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask

// Removes a work file left by a writer that is gone: a writer holds a lock on its work file for
// as long as it has it, and the system takes the lock away when the program ends, killed or
// crashed as well. The name goes while the lock is held here, so that a writer that takes the
// lock afterwards finds its name gone, never another's file under it.
void RemoveIfAbandoned(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat status {};
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
      ::flock(fd, LOCK_EX | LOCK_NB) == 0 && IsNameOf(path, fd)) {
    ::unlink(path.c_str());
  }
  ::close(fd);
}

// Removes the work files beside finalPath that no writer holds.
void RemoveAbandonedWorkFiles(const std::string& finalPath) {
  const std::filesystem::path final(finalPath);
  const std::string prefix = final.filename().string();
  const std::filesystem::path folder = final.has_parent_path() ? final.parent_path() : ".";
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with(prefix) && IsWorkFileName(name) &&
        name.rfind(kWorkNameMark) == prefix.size()) {
      RemoveIfAbandoned(it->path().string());
    }
  }
}

// Reads until the buffer is full or the file ends: the bytes read, or -1 on a read error.
// `readFrom(filled)` reads once into the rest of the buffer.
template <typename ReadFrom>
std::ptrdiff_t Fill(std::size_t size, ReadFrom readFrom) {
  std::size_t filled = 0;
  while (filled < size) {
    const ssize_t got = readFrom(filled);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    filled += static_cast<std::size_t>(got);
  }
  return static_cast<std::ptrdiff_t>(filled);
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// A failure of the code given, described by the system's error, which errno keeps.
Status Failure(StagedFileFailure code) {
  const int error = errno;
  Status failure(static_cast<std::int32_t>(code), std::generic_category().message(error));
  errno = error;
  return failure;
}

}  // namespace

bool IsWorkFileName(std::string_view name) {
  const std::size_t mark = name.rfind(kWorkNameMark);
  if (mark == 0 || mark == std::string_view::npos) return false;
  const std::string_view number = name.substr(mark + kWorkNameMark.size());
  int n = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), n);
  return error == std::errc() && end == number.data() + number.size() && n >= 1 &&
         n <= kMaxWorkNameTries && std::to_string(n) == number;
}

InputFile::InputFile(InputFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), status_(other.status_) {}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    status_ = other.status_;
  }
  return *this;
}

InputFile::~InputFile() { Close(); }

void InputFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

Status InputFile::Open(const std::string& path) {
  Close();
  fd_ = OpenWithoutWaiting(path);
  if (fd_ < 0 || ::fstat(fd_, &status_) != 0) return tovl::Status::FromErrorNumber(errno);
  // A pipe or a device in a file's place may never end.
  if (!S_ISREG(status_.st_mode)) {
    return tovl::Status::FromErrorNumber(S_ISDIR(status_.st_mode) ? EISDIR : ENODEV);
  }
  return {};
}

std::ptrdiff_t InputFile::Read(char* buffer, std::size_t size) {
  return Fill(size,
              [&](std::size_t filled) { return ::read(fd_, buffer + filled, size - filled); });
}

std::ptrdiff_t InputFile::ReadAt(std::uint64_t offset, char* buffer, std::size_t size) const {
  return Fill(size, [&](std::size_t filled) {
    return ::pread(fd_, buffer + filled, size - filled, static_cast<off_t>(offset + filled));
  });
}

StagedFile::~StagedFile() {
  // The name goes while the lock is held: no other writer can have been given it meanwhile.
  if (!workPath_.empty()) ::unlink(workPath_.c_str());
  if (fd_ >= 0) ::close(fd_);
}

Status StagedFile::CreateBeside(const std::string& finalPath) {
  RemoveAbandonedWorkFiles(finalPath);
  for (int n = 1; n <= kMaxWorkNameTries; ++n) {
    const std::string candidate = finalPath + std::string(kWorkNameMark) + std::to_string(n);
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    if (fd < 0) {
      if (errno != EEXIST) return Failure(StagedFileFailure::kNotCreated);
      continue;
    }
    // Until the lock is taken, another writer may take the new file for an abandoned one and
    // remove it; it does so only while it holds the lock, so once the lock is had here the name
    // either is still this file's, and stays so, or is gone.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    if (IsNameOf(candidate, fd)) {
      fd_ = fd;
      workPath_ = candidate;
      return {};
    }
    ::close(fd);
  }
  return Failure(StagedFileFailure::kNotCreated);
}

Status StagedFile::CreateNamed(const std::string& workPath, const struct stat& replaced) {
  struct stat stale {};
  if (::lstat(workPath.c_str(), &stale) == 0) {
    // Removing a name never touches what another name of the same file holds; the replaced
    // file's own name stays.
    if (!S_ISREG(stale.st_mode) || stale.st_uid != ::geteuid() ||
        (stale.st_dev == replaced.st_dev && stale.st_ino == replaced.st_ino)) {
      errno = EEXIST;
      return Failure(StagedFileFailure::kNotReplaceable);
    }
    if (::unlink(workPath.c_str()) != 0) return Failure(StagedFileFailure::kNotReplaceable);
  }
  fd_ =
      ::open(workPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
  if (fd_ < 0) return Failure(StagedFileFailure::kNotCreated);
  workPath_ = workPath;
  ::fchmod(fd_, replaced.st_mode & 07777);
  return {};
}

Status StagedFile::TakePermissionsOf(const std::string& finalPath) {
  struct stat replaced {};
  if (::lstat(finalPath.c_str(), &replaced) != 0 || !S_ISREG(replaced.st_mode)) return {};
  if (::faccessat(AT_FDCWD, finalPath.c_str(), W_OK, AT_EACCESS) != 0 ||
      ::fchmod(fd_, replaced.st_mode & 07777) != 0) {
    return Failure(StagedFileFailure::kNotReplaceable);
  }
  return {};
}

Status StagedFile::Write(const char* data, std::size_t size) {
  if (!WriteAll(fd_, data, size)) return Failure(StagedFileFailure::kNotWritten);
  return {};
}

Status StagedFile::Commit(const std::string& finalPath) {
  if (::fsync(fd_) != 0) return Failure(StagedFileFailure::kNotFlushed);
  return Rename(finalPath);
}

Status StagedFile::Rename(const std::string& finalPath) {
  // Renamed while the lock is held: a work file nobody holds may be taken for abandoned.
  if (std::rename(workPath_.c_str(), finalPath.c_str()) != 0) {
    return Failure(StagedFileFailure::kNotRenamed);
  }
  workPath_.clear();
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  if (!closed) return Failure(StagedFileFailure::kNotRenamed);
  return {};
}

StreamTarget::~StreamTarget() {
  if (fd_ >= 0) ::close(fd_);
}

bool StreamTarget::Open(const std::string& path, int& error) {
  // Without O_CREAT or O_TRUNC: opening changes nothing, whatever turns out to be there.
  fd_ = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  struct stat status {};
  if (fd_ < 0 || ::fstat(fd_, &status) != 0) {
    error = errno;
    return false;
  }
  if (!S_ISFIFO(status.st_mode) && !S_ISCHR(status.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    error = ENODEV;
    return false;
  }
  return true;
}

bool StreamTarget::Write(const char* data, std::size_t size) { return WriteAll(fd_, data, size); }

bool StreamTarget::Close() {
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  return closed;
}

}  // namespace tovl
