/*
 * Counts the files and subfolders of a folder or a whole tree through std::filesystem, and asks
 * statfs and fs::space about the file system under a path. The helpers treat an entry whose status
 * cannot be read as neither a file nor a subfolder, and give such a file a size of 0.
 * CountFilesInTree starts the recursive CountTree, which keeps its running totals, its limit and
 * its error in one TreeCount passed by reference, so a stop deep in the tree ends every level
 * above it. GetDriveType maps the statfs read-only flag and file-system magic number onto the
 * kDrive constants.
 */
#include "common/DiskProc.h"

#include <linux/magic.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/Folder.h"

namespace tovl {
namespace {

namespace fs = std::filesystem;

bool IsFile(const fs::directory_entry& entry) {
  std::error_code ignored;
  return entry.is_regular_file(ignored);
}

bool IsSubfolder(const fs::directory_entry& entry) {
  std::error_code ignored;
  // is_directory follows links, so the symlink test is what keeps a link to a folder out of every
  // walk.
  return entry.is_directory(ignored) && !entry.is_symlink(ignored);
}

// The file's length, or 0 when it cannot be read.
double SizeOf(const fs::directory_entry& entry) {
  std::error_code ec;
  const std::uintmax_t size = entry.file_size(ec);
  return ec ? 0 : static_cast<double>(size);
}

// Subfolder paths are gathered first and walked only after the loop, where the iterator has gone
// out of scope, so no parent's directory stays open during the recursion.
void CountTree(const std::string& folder, bool sumSizes, TreeCount& tally, Pace& pace) {
  std::vector<std::string> subfolders;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (IsSubfolder(*it)) {
      subfolders.push_back(it->path().string());
      continue;
    }
    if (!IsFile(*it)) continue;
    ++tally.count;
    if (sumSizes) tally.sizeTotal += SizeOf(*it);
    pace.DoEvents();
    // A limit of 0 or below never stops the count; with limit 3, the third file counted turns
    // limit into kOverLimit and ends this level.
    if (tally.limit > 0 && tally.count >= tally.limit) {
      tally.limit = kOverLimit;
      return;
    }
  }
  // Only this folder is given up: errorNumber stays 0, so the caller's loop at the subfolder step
  // goes on with the remaining subfolders.
  if (ec == std::errc::permission_denied) {
    tally.blnPermissionDenied = true;
    return;
  }
  // Any other error is kept, and the check after each recursive call then ends every level above.
  if (ec) {
    tally.errorNumber = ec.value();
    return;
  }
  for (const std::string& subfolder : subfolders) {
    CountTree(subfolder, sumSizes, tally, pace);
    if (tally.errorNumber > 0 || tally.limit == kOverLimit) return;
  }
}

std::int32_t DriveTypeOf(const struct statfs& info) {
  // The read-only flag is tested before the type, so a read-only network mount reports
  // kDriveCdRom.
  if (info.f_flags & ST_RDONLY) return kDriveCdRom;
  switch (static_cast<unsigned long>(info.f_type)) {
    case NFS_SUPER_MAGIC:
    case SMB_SUPER_MAGIC:
    case CIFS_SUPER_MAGIC:
    case SMB2_SUPER_MAGIC:
    case CEPH_SUPER_MAGIC:
    case CODA_SUPER_MAGIC:
    case AFS_SUPER_MAGIC:
    case V9FS_MAGIC:
    case NCP_SUPER_MAGIC: return kDriveNetwork;
    case TMPFS_MAGIC:
    case RAMFS_MAGIC: return kDriveRamDisk;
    default: return kDriveFixed;
  }
}

}  // namespace

Status CountFiles(const std::string& folder, bool stopAtFirst, std::int32_t& count,
                  double& sizeTotal, Pace& pace) {
  // -1 is the request to sum sizes; any other incoming value is left as it came.
  const bool sumSizes = sizeTotal == -1;
  if (sumSizes) sizeTotal = 0;
  count = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!IsFile(*it)) continue;
    ++count;
    if (sumSizes) sizeTotal += SizeOf(*it);
    if (stopAtFirst) break;
    pace.DoEvents();
  }
  // On error the count is reset to 0, but sizeTotal keeps whatever was summed before the failure.
  if (!ec) return {};
  count = 0;
  return Status::FromErrorNumber(ec.value());
}

Status CountSubfolders(const std::string& folder, std::int32_t& count) {
  count = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (IsSubfolder(*it)) ++count;
  }
  if (!ec) return {};
  count = 0;
  return Status::FromErrorNumber(ec.value());
}

Status SubfolderNames(const std::string& folder, std::vector<std::string>& names) {
  names.clear();
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (IsSubfolder(*it)) names.push_back(it->path().filename().string());
  }
  if (!ec) return {};
  names.clear();
  return Status::FromErrorNumber(ec.value());
}

bool IsFolderEmpty(const std::string& folder, bool& permissionDenied) {
  double noSizes = 0;
  NoPace firstFileOnly;  // the count ends at the first file, before any event is due
  std::int32_t files = 0;
  const Status counted = CountFiles(folder, true, files, noSizes, firstFileOnly);
  // The Status code is the system's error number, so EACCES identifies a folder that cannot be
  // listed.
  permissionDenied = counted.Code() == EACCES;
  if (!counted.Ok()) return true;
  // A file ends the test at once, so the subfolders are listed only for a folder without files.
  if (files > 0) return false;
  std::int32_t subfolders = 0;
  return !CountSubfolders(folder, subfolders).Ok() || subfolders == 0;
}

TreeCount CountFilesInTree(const std::string& folder, std::int32_t limit, bool sumSizes,
                           Pace& pace) {
  TreeCount tally;
  tally.limit = limit;
  std::string start = folder;
  // The walk starts from the folder with exactly one trailing "/", so "/data" and "/data//" both
  // become "/data/".
  AddTrailingBackslash(start);
  CountTree(start, sumSizes, tally, pace);
  return tally;
}

std::string FirstFixedDrive() {
  std::error_code ec;
  std::string folder = fs::temp_directory_path(ec).string();
  if (ec) return "";
  StripTrailingBackslash(folder);
  return folder;
}

Status GetDriveType(const std::string& path, std::int32_t& driveType) {
  struct statfs info {};
  // On failure driveType becomes -1 and the code is errno from statfs.
  if (::statfs(path.c_str(), &info) != 0) {
    driveType = -1;
    return Status::FromErrorNumber(errno);
  }
  driveType = DriveTypeOf(info);
  return {};
}

Status GetFreeDiskSpace(const std::string& path, double& freeBytes, double& totalBytes) {
  // A relative path is rejected before fs::space is asked; available is what an unprivileged user
  // may still write.
  if (!path.starts_with('/')) return Status::FromErrorNumber(EINVAL);
  std::error_code ec;
  const fs::space_info space = fs::space(path, ec);
  if (ec) return Status::FromErrorNumber(ec.value());
  freeBytes = static_cast<double>(space.available);
  totalBytes = static_cast<double>(space.capacity);
  return {};
}

}  // namespace tovl
