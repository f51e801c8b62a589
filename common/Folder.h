#pragma once
// Folder services: testing, naming, making and deleting folders, the per-user data folder and
// the numbered temporary folders. A folder may be given with or without a trailing "/"; the
// names of the two functions that handle it keep the program's own names. Paths are compared
// exactly, letter case included.
#include <string>
#include <string_view>

#include "common/Status.h"

namespace tovl {

// True when the path, trimmed of blanks, names an existing folder (a link to one counts).
bool FolderExists(std::string_view path);

// An empty path stays empty; otherwise all trailing "/" are removed and exactly one appended.
void AddTrailingBackslash(std::string& path);
// The folder part of a path, up to and with its last "/"; "" when it has none.
std::string FolderOf(std::string_view path);
// Removes trailing "/" but keeps the root "/".
void StripTrailingBackslash(std::string& path);

// True when the path lies in the folder (both compared with one trailing "/"); with `strict` a
// folder is not inside itself.
bool IsInFolder(std::string path, std::string folder, bool strict);

// Deletes the folder with everything in it; a failure's code is the system's error number
// (ENOTDIR when the path is not a folder). With `force`, folders inside that the owner may not
// change are made changeable first. A link to a folder is removed, never what it points to.
Status DeleteFolder(std::string folder, bool force);

// The per-user data folder: $XDG_DATA_HOME when it is an absolute path, else ~/.local/share
// when $HOME is one; "" when neither is, never a folder that other users share.
std::string DataHome();
// The per-user settings folder, likewise: $XDG_CONFIG_HOME, else ~/.config; "" when neither.
std::string ConfigHome();

// The path of fileName in the maker's folder of the per-user data folder, which is made when
// missing. A failure to make it shows when the caller uses the path. "" when there is no data
// folder; the caller tells the person with kNoDataFolder.
std::string GetAppDataFilePath(std::string_view fileName, std::string_view makerFolder);
inline constexpr std::string_view kNoDataFolder =
    "There is no folder for the program's data: neither XDG_DATA_HOME nor HOME names one.";

// Makes the first free folder prefix + "001" ... prefix + "999" (a name no file or folder has)
// in the system temporary folder, open to its owner only. Returns its path, with a trailing "/"
// when asked, or "" when none can be made.
std::string MakeTempFolder(std::string_view prefix, bool trailingBackslash);

}  // namespace tovl
