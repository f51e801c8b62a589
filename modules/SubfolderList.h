#pragma once
// The first-level subfolders of a folder, each with a short description of what it holds, as
// the subfolder selection shows them: "letters {12 files and 2 subfolders, 1.25 Mb}".
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Pace.h"
#include "common/Status.h"

namespace tovl {

struct Subfolder {
  std::string name;                // the file system's bytes
  std::string details;             // "{" ... "}", in the code page
  double size = 0;                 // its files' bytes, or its whole tree's when it has subfolders
  bool sizeIsLowerBound = false;   // the tree held more than was counted, or was partly unreadable
  bool emptyOrUnreadable = false;  // no file and no subfolder in it, or it cannot be read
  bool ticked = false;

  std::string Text() const { return name + " " + details; }
};

// What reading a folder found: its files and subfolders, or the failure that stopped it.
struct FolderCounts {
  std::int32_t files = 0;
  std::int32_t subfolders = 0;
  std::string failure;  // "" when both were counted
  double size = 0;
  bool sizeIsLowerBound = false;
};

inline constexpr std::string_view kPermissionDenied = "Permission denied";

// "{1 file and no subfolders, 2.00 Kb}", "{no files and no subfolders}", "{Permission denied}":
// the counts with grouped digits, then, when the folder holds anything and sizes are wanted,
// the size with 2 decimals ("over" before it when it is a lower bound).
std::string DetailsOf(const FolderCounts& counts, bool omitSize);

// Reads what folder (ending in "/") holds. A folder with subfolders is sized by its whole tree,
// counted up to 200 files. Events are let through between files.
Subfolder DescribeSubfolder(const std::string& folder, std::string name, bool omitSize, Pace& pace);

struct SubfolderReading {
  bool excludeRecycleBin = true;  // leave out folders whose path holds "$RECYCLE.BIN"
  bool omitSize = false;
};

// The failure of ReadSubfolders that is its own; any other is the system's error number.
enum class SubfolderListFailure : std::int32_t {
  kStopped = -1201,  // keepGoing said to stop
};

// Reads the subfolders of topFolder into subfolders, sorted by their texts with letter case
// folded. After each one, keepGoing(number described so far) tells whether to go on; false
// stops the reading (kStopped). A top folder that cannot be listed fails with the system's
// error number and description. Events are let through between files.
Status ReadSubfolders(std::string topFolder, const SubfolderReading& options,
                      std::vector<Subfolder>& subfolders, const std::function<bool(int)>& keepGoing,
                      Pace& pace);

}  // namespace tovl
