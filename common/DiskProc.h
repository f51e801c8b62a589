#pragma once
// What a folder holds, and questions about the file system under a path. Walks do not follow a
// link to a folder (a link loop would never end); a link to a file counts as the file. Every
// file counts: there is no name pattern. Errors are described by the system's own texts.
#include <cstdint>
#include <string>
#include <vector>

#include "common/Pace.h"

namespace tovl {

// The files of a folder, not of its subfolders. Sizes are summed only when sizeTotal comes in
// as -1 (it is then reset to 0 first). With stopAtFirst the count stops at the first file.
// Access denied: 0 with permissionDenied set. Another error: -1 with the description in
// errorText. Events are let through between files.
std::int32_t CountFiles(const std::string& folder, bool stopAtFirst, std::string& errorText,
                        double& sizeTotal, bool& permissionDenied, Pace& pace);

// The direct subfolders of a folder, or -1 with the error's description and number.
std::int32_t CountSubfolders(const std::string& folder, std::string& errorText,
                             std::int32_t& errorNumber);

// The names of the direct subfolders of a folder, in the order the system lists them. False
// with the error's description and number when the folder cannot be listed.
bool SubfolderNames(const std::string& folder, std::vector<std::string>& names,
                    std::string& errorText, std::int32_t& errorNumber);

// True when the folder holds no file and no subfolder, or cannot be read.
bool IsFolderEmpty(const std::string& folder, bool& permissionDenied);

// The files of a whole tree: a folder's own files first, then its subfolders, each in the order
// the system lists them.
inline constexpr std::int32_t kOverLimit = -2;
struct TreeCount {
  std::int32_t count = 0;
  std::int32_t limit = 0;        // kOverLimit when the tree holds more files than asked for
  double sizeTotal = 0;          // summed only when asked
  std::int32_t errorNumber = 0;  // the system's error number that stopped the count, or 0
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
// a fixed disk. Returns 0, or the system's error number with the type -1.
inline constexpr std::int32_t kDriveUnknown = 0;
inline constexpr std::int32_t kDriveRemovable = 1;
inline constexpr std::int32_t kDriveFixed = 2;
inline constexpr std::int32_t kDriveNetwork = 3;
inline constexpr std::int32_t kDriveCdRom = 4;
inline constexpr std::int32_t kDriveRamDisk = 5;
std::int32_t GetDriveType(const std::string& path, std::int32_t& driveType);

// The bytes free to this user and the total bytes of the file system holding the path, which
// must be absolute and exist. False on success; true on failure, the values unchanged.
bool GetFreeDiskSpace(const std::string& path, double& freeBytes, double& totalBytes);

}  // namespace tovl
