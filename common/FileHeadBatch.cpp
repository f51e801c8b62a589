#include "common/FileHeadBatch.h"

#include <fcntl.h>
#include <liburing.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "common/FileProc.h"

namespace tovl {
namespace {

// The steps of reading one file through the ring, a request each: the opening into a place of
// the ring's own file table, the reading, the closing.
enum Step { kOpen, kRead, kClose, kSteps };
// Files read in one call.
constexpr std::size_t kBatch = 64;
// Room for a batch's requests and for the cancellation of every opening and reading.
constexpr unsigned kRingEntries = 2 * kSteps * kBatch;
// As OpenWithoutWaiting opens a file; a file of the ring's own table is never inherited.
constexpr int kOpenFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY;
// The result of a request not answered yet.
constexpr int kUnanswered = INT_MIN;
// The answers of a cancellation are told from the steps' by this mark.
constexpr std::uint64_t kCancellation = std::uint64_t{1} << 63;

// Takes the outcome of a read, the bytes read or -errno, into the head.
void SetRead(FileHead& head, const char* buffer, int got) {
  if (got < 0) {
    head.readError = -got;
    return;
  }
  head.bytes = std::string_view(buffer, static_cast<std::size_t>(got));
}

}  // namespace

FileHead ReadFileHead(const std::string& path, char* buffer, std::size_t size) {
  FileHead head;
  const int fd = OpenWithoutWaiting(path);
  if (fd < 0) {
    head.openError = errno;
    return head;
  }
  // Read from where a file just opened stands: a pipe has no offset to read at.
  const ssize_t got = ::read(fd, buffer, size);
  SetRead(head, buffer, got < 0 ? -errno : static_cast<int>(got));
  ::close(fd);
  return head;
}

FileHeadBatch::FileHeadBatch(Reading reading) {
  if (reading == Reading::kFastest) OpenRing();
}

FileHeadBatch::~FileHeadBatch() { CloseRing(); }

void FileHeadBatch::OpenRing() {
  auto ring = std::make_unique<io_uring>();
  if (io_uring_queue_init(kRingEntries, ring.get(), 0) != 0) return;
  ring_ = std::move(ring);
  if (io_uring_register_files_sparse(ring_.get(), kBatch) != 0) CloseRing();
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
  // File j of the batch is opened into place j of the ring's table, read and closed; each step
  // follows the one before it whatever that one's outcome.
  const std::size_t n = to - from;
  for (std::size_t j = 0; j < n; ++j) {
    const auto place = static_cast<unsigned>(j);
    io_uring_sqe* open = io_uring_get_sqe(ring_.get());
    io_uring_prep_openat_direct(open, AT_FDCWD, paths[from + j].c_str(), kOpenFlags, 0, place);
    io_uring_sqe* read = io_uring_get_sqe(ring_.get());
    io_uring_prep_read(read, static_cast<int>(place), buffer_.get() + (from + j) * size,
                       static_cast<unsigned>(size), 0);
    read->flags |= IOSQE_FIXED_FILE;
    io_uring_sqe* close = io_uring_get_sqe(ring_.get());
    io_uring_prep_close_direct(close, place);
    open->flags |= IOSQE_IO_HARDLINK;
    read->flags |= IOSQE_IO_HARDLINK;
    io_uring_sqe_set_data64(open, kSteps * j + kOpen);
    io_uring_sqe_set_data64(read, kSteps * j + kRead);
    io_uring_sqe_set_data64(close, kSteps * j + kClose);
  }
  std::vector<int> results;
  if (!TakeAnswers(kSteps * n, results)) {
    // What the kernel did not take is dropped with the ring; files are read one by one from
    // here on, and the ring's own files go with it.
    CloseRing();
    return false;
  }
  for (std::size_t j = 0; j < n; ++j) {
    FileHead& head = heads_[from + j];
    char* buffer = buffer_.get() + (from + j) * size;
    const int opened = results[kSteps * j + kOpen];
    const int read = results[kSteps * j + kRead];
    if (opened == -ECANCELED || read == -ECANCELED || read == -EINTR) {
      head = ReadFileHead(paths[from + j], buffer, size);
    } else if (opened < 0) {
      head.openError = -opened;
    } else {
      SetRead(head, buffer, read);
    }
  }
  return true;
}

// Files in the page cache are answered while the kernel takes the requests. A file the ring can
// poll (a pipe with a writer, a terminal) is waited for whatever O_NONBLOCK says: what is still
// unanswered after a while is cancelled, and its file is then read alone. So is a regular file
// on a disk slower than the wait, with the same outcome.
bool FileHeadBatch::TakeAnswers(std::size_t requests, std::vector<int>& results) {
  // Everything is allocated before the kernel takes the requests: nothing may throw while reads
  // into the buffer are under way.
  results.assign(requests, kUnanswered);
  std::size_t taken = 0;
  while (taken < requests) {
    const int submitted = io_uring_submit(ring_.get());
    if (submitted > 0) {
      taken += static_cast<std::size_t>(submitted);
    } else if (submitted != -EINTR) {
      break;
    }
  }
  __kernel_timespec wait{.tv_sec = 0, .tv_nsec = 100'000'000};
  bool cancelled = false;
  for (std::size_t count = 0; count < taken;) {
    io_uring_cqe* answer = nullptr;
    const int waited = cancelled ? io_uring_wait_cqe(ring_.get(), &answer)
                                 : io_uring_wait_cqe_timeout(ring_.get(), &answer, &wait);
    if (waited == -EINTR) continue;
    if (waited == -ETIME && !cancelled) {
      cancelled = CancelUnanswered(results);
      if (cancelled) continue;
    }
    if (waited < 0) {
      // Reads may still be under way into the buffer: it is left to them, and the heads are
      // read into a new one.
      static_cast<void>(buffer_.release());
      buffer_ = std::make_unique_for_overwrite<char[]>(bufferSize_);
      return false;
    }
    const std::uint64_t slot = io_uring_cqe_get_data64(answer);
    if ((slot & kCancellation) == 0) {
      results[slot] = answer->res;
      ++count;
    }
    io_uring_cqe_seen(ring_.get(), answer);
  }
  return taken == requests;
}

// Asks the kernel to cancel every opening and reading not yet answered; their answers then come
// at once (-ECANCELED, or -EINTR for a reading under way).
bool FileHeadBatch::CancelUnanswered(const std::vector<int>& results) {
  for (std::size_t slot = 0; slot < results.size(); ++slot) {
    if (results[slot] != kUnanswered || slot % kSteps == kClose) continue;
    io_uring_sqe* cancel = io_uring_get_sqe(ring_.get());
    if (cancel == nullptr) return false;
    io_uring_prep_cancel64(cancel, slot, 0);
    io_uring_sqe_set_data64(cancel, slot | kCancellation);
  }
  return io_uring_submit(ring_.get()) >= 0;
}

}  // namespace tovl
