#pragma once
// The search window's settings file (".usrs"): sixteen lines, each ended by CR LF, the texts in
// double quotes, the numbers bare and the search words last, unquoted. "dwens.usrs" in the
// program's data folder is the file for the next run.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/Status.h"
#include "modules/Host.h"
#include "modules/SearchForm.h"

namespace tovl {

inline constexpr std::string_view kSettingsFileHeader =
    "Quorvex File Search -- Settings for Search Module";
// The name of the settings file for the next run.
inline constexpr std::string_view kSearchSettingsForNextRun = "dwens.usrs";

// The path of "dwens.usrs" in the program's settings folder (made when missing).
std::string DefaultSearchSettingsFile();

// The lines of the file, numbered as they stand in it.
enum class SettingsLine {
  Header = 1,
  SearchType,
  MaxNumExtracts,
  SizeOfExtract,
  SortMatches,
  GenerateHTML,
  DisplayDescriptions,
  DisplayFilepaths,
  OnQuitDeleteDataFile,
  IndexFile,
  TopFolder,
  Title,
  HTMLReport,
  SearchAllFiles,
  SingleFile,
  SearchWords,
};
inline constexpr int kSettingsLines = 16;

// What the file keeps: the window's choices and the index title it shows.
struct SearchSettings {
  SearchForm form;
  std::string title;
};

// The sixteen lines of the file.
std::string SettingsFileText(const SearchSettings& settings);

// Writes the file, replacing it whole once it is all written (WriteWholeFile); a failure leaves
// the earlier file as it was, its text saying what went wrong. A text the file could not give
// back as it is (a double quote in a quoted line, a line break anywhere, search words beginning
// with a double quote) is refused and nothing is written.
Status WriteSettingsFile(const std::string& path, const SearchSettings& settings);

// The settings of a file as far as they could be read: `linesRead` lines were read and hold
// good values (16 for a whole file); the fields of later lines keep the defaults.
struct SettingsFile {
  SearchSettings settings;
  int linesRead = 0;
};
SettingsFile ReadSettingsFile(const std::string& path);

// The name proposed for saving: the index file's name, lower-cased, without "_index.tovl",
// with ".usrs" ("atlas.usrs" for ".../Atlas_index.tovl"); empty without an index file.
std::string ProposedSettingsName(std::string_view indexFile);

// The top folder a loaded file names, trimmed, when it is still there; otherwise "" and, once
// the window has started, a "Folder not found" box of the host.
std::string TopFolderFromSettings(Host& host, std::string_view folder, bool blnStartupCompleted);

// The index file a loaded file names, trimmed, when it is an absolute path of an index file
// that exists; otherwise "".
std::string IndexFileFromSettings(std::string_view indexFile);

}  // namespace tovl
