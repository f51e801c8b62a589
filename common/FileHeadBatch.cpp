#include "common/FileHeadBatch.h"

#include <fcntl.h>
#include <liburing.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace tovl {
namespace {

// Files whose openings go to the kernel in one call; their reads and closings take twice as
// many requests.
constexpr std::size_t kBatch = 64;
constexpr unsigned kRingEntries = 2 * kBatch;
// Not held up by a pipe that took a file's place, and never made the controlling terminal.
constexpr int kOpenFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
constexpr int kNotDone = INT_MIN;

// The kind and size of an opened file, as fstat tells them.
void SetKind(int fd, FileHead& head) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return;
  head.kind = S_ISREG(status.st_mode)   ? FileHead::Kind::kRegular
              : S_ISDIR(status.st_mode) ? FileHead::Kind::kFolder
                                        : FileHead::Kind::kOther;
  head.fileSize = status.st_size;
}

// Takes the outcome of a read into the head.
void SetRead(FileHead& head, const char* buffer, ssize_t got) {
  if (got < 0) {
    head.readError = static_cast<int>(-got);
    return;
  }
  head.bytes = std::string_view(buffer, static_cast<std::size_t>(got));
}

}  // namespace

FileHead ReadFileHead(const std::string& path, char* buffer, std::size_t size) {
  FileHead head;
  const int fd = ::open(path.c_str(), kOpenFlags);
  if (fd < 0) {
    head.openError = errno;
    return head;
  }
  SetKind(fd, head);
  if (head.kind == FileHead::Kind::kRegular) {
    const ssize_t got = ::pread(fd, buffer, size, 0);
    SetRead(head, buffer, got < 0 ? -errno : got);
  }
  ::close(fd);
  return head;
}

FileHeadBatch::FileHeadBatch(Reading reading) {
  if (reading == Reading::kFastest) OpenRing();
}

FileHeadBatch::~FileHeadBatch() { CloseRing(); }

void FileHeadBatch::OpenRing() {
  auto ring = std::make_unique<io_uring>();
  // Every request goes in even when one before it fails; older kernels lack the flag.
  if (io_uring_queue_init(kRingEntries, ring.get(), IORING_SETUP_SUBMIT_ALL) == 0 ||
      io_uring_queue_init(kRingEntries, ring.get(), 0) == 0) {
    ring_ = std::move(ring);
  }
}

void FileHeadBatch::CloseRing() {
  if (ring_) io_uring_queue_exit(ring_.get());
  ring_.reset();
}

void FileHeadBatch::Read(std::span<const std::string> paths, std::size_t size) {
  heads_.assign(paths.size(), {});
  const std::size_t needed = std::max<std::size_t>(1, paths.size() * size);
  if (needed > bufferSize_) {
    buffer_ = std::make_unique_for_overwrite<char[]>(needed);
    bufferSize_ = needed;
  }
  for (std::size_t from = 0; from < paths.size(); from += kBatch) {
    const std::size_t to = std::min(paths.size(), from + kBatch);
    if (ring_ && ReadThroughRing(paths, from, to, size)) continue;
    for (std::size_t i = from; i < to; ++i) {
      heads_[i] = ReadFileHead(paths[i], buffer_.get() + i * size, size);
    }
  }
}

bool FileHeadBatch::ReadThroughRing(std::span<const std::string> paths, std::size_t from,
                                    std::size_t to, std::size_t size) {
  const std::size_t n = to - from;
  std::vector<int> opened;
  for (std::size_t j = 0; j < n; ++j) {
    io_uring_sqe* open = io_uring_get_sqe(ring_.get());
    io_uring_prep_openat(open, AT_FDCWD, paths[from + j].c_str(), kOpenFlags, 0);
    io_uring_sqe_set_data64(open, j);
  }
  const bool allOpened = SubmitAndComplete(n, n, opened);

  // The kind of each file is asked of the file opened; regular files are read, and every file
  // opened is closed after its reading.
  std::size_t requests = 0;
  for (std::size_t j = 0; j < n && allOpened; ++j) {
    FileHead& head = heads_[from + j];
    if (opened[j] < 0) {
      head.openError = -opened[j];
      continue;
    }
    SetKind(opened[j], head);
    if (head.kind == FileHead::Kind::kRegular) {
      io_uring_sqe* read = io_uring_get_sqe(ring_.get());
      io_uring_prep_read(read, opened[j], buffer_.get() + (from + j) * size,
                         static_cast<unsigned>(size), 0);
      io_uring_sqe_set_data64(read, 2 * j);
      read->flags |= IOSQE_IO_HARDLINK;
      ++requests;
    }
    io_uring_sqe* close = io_uring_get_sqe(ring_.get());
    io_uring_prep_close(close, opened[j]);
    io_uring_sqe_set_data64(close, 2 * j + 1);
    ++requests;
  }
  std::vector<int> done;
  const bool allDone = allOpened && SubmitAndComplete(requests, 2 * n, done);
  if (allDone) {
    for (std::size_t j = 0; j < n; ++j) {
      FileHead& head = heads_[from + j];
      if (head.kind == FileHead::Kind::kRegular) {
        SetRead(head, buffer_.get() + (from + j) * size, done[2 * j]);
      }
    }
    return true;
  }
  // The files are read again one by one; whatever the ring opened and did not close is closed.
  for (std::size_t j = 0; j < opened.size(); ++j) {
    if (opened[j] >= 0 && (done.empty() || done[2 * j + 1] == kNotDone)) ::close(opened[j]);
    heads_[from + j] = {};
  }
  return false;
}

bool FileHeadBatch::SubmitAndComplete(std::size_t requests, std::size_t slots,
                                      std::vector<int>& results) {
  results.assign(slots, kNotDone);
  std::size_t taken = 0;
  while (taken < requests) {
    const int submitted = io_uring_submit(ring_.get());
    if (submitted > 0) {
      taken += static_cast<std::size_t>(submitted);
    } else if (submitted != -EINTR) {
      break;
    }
  }
  bool allAnswered = true;
  for (std::size_t answered = 0; answered < taken;) {
    io_uring_cqe* answer = nullptr;
    const int waited = io_uring_wait_cqe(ring_.get(), &answer);
    if (waited == -EINTR) continue;
    if (waited < 0) {
      // Requests may still be under way into the buffer: it is left to them, and the heads
      // are read into a new one.
      static_cast<void>(buffer_.release());
      buffer_ = std::make_unique_for_overwrite<char[]>(bufferSize_);
      allAnswered = false;
      break;
    }
    results[io_uring_cqe_get_data64(answer)] = answer->res;
    io_uring_cqe_seen(ring_.get(), answer);
    ++answered;
  }
  if (taken == requests && allAnswered) return true;
  // The requests the kernel did not take are dropped with the ring; files are read one by one
  // from here on.
  CloseRing();
  return false;
}

}  // namespace tovl
