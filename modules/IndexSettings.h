#pragma once
// The index module's settings files (*.usri): twelve fields, one to a line ended by CR LF, text
// fields in double quotes (a text may hold line breaks; it ends at its closing quote), numbers
// bare. "dweni.usri" in the settings folder holds the settings for the next run.
//
// The texts are kept as the window holds them: folders and excluded files are the file
// system's bytes, the rest Windows-1252, so every path goes back exactly as it was saved.
#include <string>
#include <string_view>

#include "common/Status.h"
#include "modules/IndexProject.h"

namespace tovl {

// The name of the settings file for the next run.
inline constexpr std::string_view kIndexSettingsForNextRun = "dweni.usri";

// The path of "dweni.usri" in the program's settings folder (made when missing).
std::string DefaultIndexSettingsFile();

// Writes the project's settings to the file, replacing it whole once they are all written
// (WriteWholeFile): a failure leaves the earlier file as it was. The maximum file size is not
// part of a settings file. A failure's text says what went wrong.
Status SaveIndexSettings(const std::string& file, const IndexProject& project);

// The code of a load's failure when the file's output folder is not an absolute path: it is no
// settings file of the index module. Any other failure is unreadable or cut short, its text
// telling why.
inline constexpr std::int32_t kNotASettingsFile = 1;

struct LoadedIndexSettings {
  Status status;
  // The project as the window holds it after loading: the settings read over `current`, with
  // the folders and excluded files that no longer exist dropped.
  IndexProject project;
};

// Reads a settings file over the current project. A folder that no longer exists is dropped:
// an output folder leaves its box empty, a top folder leaves it, the included subfolders and
// the excluded files empty; subfolders and files gone from under an existing top folder are
// left out. An empty output folder field keeps the current one; the maximum size is kept.
LoadedIndexSettings LoadIndexSettings(const std::string& file, const IndexProject& current);

}  // namespace tovl
