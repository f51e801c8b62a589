#pragma once
// Whole-file input and output in large blocks over the system's file descriptors. A staged file
// is written under a work name and takes its final name only when complete, so a failure never
// leaves a partial file under the final name. A stream target is a pipe or a device written in
// place, never replaced.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Status.h"

namespace tovl {

class InputFile {
 public:
  InputFile() = default;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  InputFile(InputFile&& other) noexcept;
  InputFile& operator=(InputFile&& other) noexcept;
  ~InputFile();

  // Opens a regular file for reading, never waiting for a pipe or a device in its place. A
  // failure's code is the system's error number (EISDIR for a folder, ENODEV for any other file
  // that is not a regular one).
  tovl::Status Open(const std::string& path);
  void Close();
  // Fills the buffer as far as the file goes: the bytes read (less than size only at the end
  // of the file), or -1 on a read error.
  std::ptrdiff_t Read(char* buffer, std::size_t size);
  // The same from `offset` on, wherever Read has got to, which it leaves there.
  std::ptrdiff_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size) const;
  // What the file was when it was opened.
  const struct stat& Status() const { return status_; }
  int Descriptor() const { return fd_; }

 private:
  int fd_ = -1;
  struct stat status_ {};
};

// Whether a file name is one that CreateBeside gives a work file: a final name followed by
// ".part" and a number from 1 to 1000, written without leading zeros ("p_index.tovl.part2").
bool IsWorkFileName(std::string_view name);

// The codes of a staged file's failures. The text of each is the system's description of its
// error, which errno still holds after the call.
enum class StagedFileFailure : std::int32_t {
  kNotCreated = 1,  // no work file could be made
  kNotReplaceable,  // the file to be replaced may not be written, or stands in the way
  kNotWritten,
  kNotFlushed,
  kNotRenamed,  // the work file could not take its final name, or close
};

class StagedFile {
 public:
  StagedFile() = default;
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  // Closes the work file and removes it unless it was committed.
  ~StagedFile();

  // Creates a new work file beside the final path, under a name nothing has yet, and holds it
  // (a lock on it) for as long as this object has it: nothing else ever writes, renames or
  // removes it meanwhile. The work files of the same final path that nobody holds (a writer
  // killed or crashed left them) are removed first.
  Status CreateBeside(const std::string& finalPath);
  // Creates the work file new under the given name, with the permissions of the file it will
  // replace. A stale one left there (a regular file of this user) is removed first; anything
  // else in its place (a link, a folder, another's file, the replaced file) is left alone and
  // the call fails.
  Status CreateNamed(const std::string& workPath, const struct stat& replaced);
  // Gives the work file the permissions of the regular file at the final path, when there is
  // one (a link there gives nothing of what it leads to). Refused (EACCES) when that file may
  // not be written: a file kept read-only is no more replaced than it could be written in place.
  Status TakePermissionsOf(const std::string& finalPath);
  const std::string& WorkPath() const { return workPath_; }
  Status Write(const char* data, std::size_t size);
  // Flushes the work file to the disk and renames it to the final path.
  Status Commit(const std::string& finalPath);
  // Renames the work file to the final path without waiting for the disk: for a file that a
  // crash may lose, such as a report made again on request or a data file the search makes
  // again, or one its writer has flushed itself, such as a compressed index.
  Status Rename(const std::string& finalPath);

 private:
  int fd_ = -1;
  std::string workPath_;
};

// A pipe or a character device (a terminal, /dev/null) written where it is: opened by its name,
// through links, never created, replaced or removed.
class StreamTarget {
 public:
  StreamTarget() = default;
  StreamTarget(const StreamTarget&) = delete;
  StreamTarget& operator=(const StreamTarget&) = delete;
  ~StreamTarget();

  // Opens the pipe or device at the path, waiting for a pipe's reader as any writer does. False
  // with the system's error number in `error` (ENODEV for anything else that is there, which
  // is left as it was).
  bool Open(const std::string& path, int& error);
  bool Write(const char* data, std::size_t size);
  // False when the last bytes could not be handed over.
  bool Close();

 private:
  int fd_ = -1;
};

}  // namespace tovl
