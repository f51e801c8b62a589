#pragma once
// What a folder holds, and questions about the file system under a path. Walks do not follow a
// link to a folder (a link loop would never end); a link to a file counts as the file. Every
// file counts: there is no name pattern. A failure's code is the system's error number, its text
// the system's description.
#include <cstdint>
#include <string>
#include <vector>

#include "common/Pace.h"
#include "common/Status.h"

namespace tovl {

// Counts the files of a folder, not of its subfolders; 0 when it fails (EACCES: access
// denied). Sizes are summed only when sizeTotal comes in as -1 (it is then reset to 0 first).
// With stopAtFirst the count stops at the first file. Events are let through between files.
Status CountFiles(const std::string& folder, bool stopAtFirst, std::int32_t& count,
                  double& sizeTotal, Pace& pace);

// Counts the direct subfolders of a folder; 0 when it fails.
Status CountSubfolders(const std::string& folder, std::int32_t& count);

// The names of the direct subfolders of a folder, in the order the system lists them; none
// when the folder cannot be listed.
Status SubfolderNames(const std::string& folder, std::vector<std::string>& names);

// True when the folder holds no file and no subfolder, or cannot be read.
bool IsFolderEmpty(const std::string& folder, bool& permissionDenied);

// The files of a whole tree: a folder's own files first, then its subfolders, each in the order
// the system lists them.
inline constexpr std::int32_t kOverLimit = -2;
struct TreeCount {
  std::int32_t count = 0;
  std::int32_t limit = 0;            // kOverLimit when the tree holds more files than asked for
  double sizeTotal = 0;              // summed only when asked
  std::int32_t errorNumber = 0;      // the system's error number that stopped the count, or 0
  bool blnPermissionDenied = false;  // a folder could not be read; the others were counted
};
// Counts until `limit` files are counted (limit > 0; 0 means no limit), letting events through
// between files.
TreeCount CountFilesInTree(const std::string& folder, std::int32_t limit, bool sumSizes,
                           Pace& pace);

// There are no drive letters here: the "first fixed drive", where the temporary folders go, is
// the system temporary folder (without a trailing "/"), or "" when there is none.
std::string FirstFixedDrive();

// The type of the drive holding the path, told by its file system: a read-only one counts as
// a CD-ROM, a network file system as a network drive, one in memory as a RAM disk, any other as
// a fixed disk; -1 when it fails.
inline constexpr std::int32_t kDriveUnknown = 0;
inline constexpr std::int32_t kDriveRemovable = 1;
inline constexpr std::int32_t kDriveFixed = 2;
inline constexpr std::int32_t kDriveNetwork = 3;
inline constexpr std::int32_t kDriveCdRom = 4;
inline constexpr std::int32_t kDriveRamDisk = 5;
Status GetDriveType(const std::string& path, std::int32_t& driveType);

// The bytes free to this user and the total bytes of the file system holding the path, which
// must be absolute (EINVAL otherwise) and exist; on failure the values stay as they were.
Status GetFreeDiskSpace(const std::string& path, double& freeBytes, double& totalBytes);

}  // namespace tovl
