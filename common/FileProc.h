#pragma once
// Small file services: does a file exist, open one without waiting, does a name still name an
// open file, delete a file whatever its permissions.
#include <chrono>
#include <functional>
#include <string>

namespace tovl {

// True when something that is not a folder exists at the path (a link is followed); an empty
// path gives false.
bool FileExists(const std::string& path);

// Opens a file for reading, not held up by a pipe that took a file's place and never made the
// controlling terminal: the fd, or -1 with errno set.
int OpenWithoutWaiting(const std::string& path);

// Whether the name at the path (a link not followed) still names the file open at fd: a name
// may have been taken away since the file was opened by it, and given to another file.
bool IsNameOf(const std::string& path, int fd);

// How DeleteFile waits between its attempts; the tests pass one that only records the waits.
using DeleteRetryWait = std::function<void(std::chrono::milliseconds)>;
void BlockingWait(std::chrono::milliseconds duration);

// Makes the file writable and deletes it, trying up to four times with 500 ms between the
// attempts. A link is deleted itself, whatever it points to, and never makes its target
// writable. True when the file is gone afterwards or never existed (a folder is left alone);
// false when it stays.
bool DeleteFile(const std::string& path, const DeleteRetryWait& wait = BlockingWait);

}  // namespace tovl
