#include "cli/IndexCommands.h"

#include <sys/stat.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Arguments.h"
#include "cli/ConsoleIndexView.h"
#include "cli/Print.h"
#include "cli/QuitSignals.h"
#include "common/Compressor.h"
#include "common/Cp1252.h"
#include "common/Folder.h"
#include "common/Language.h"
#include "common/StagedFile.h"
#include "index/CommonWords.h"
#include "modules/IndexModule.h"
#include "modules/IndexSettings.h"
#include "modules/ProgramTextLoad.h"

namespace tovl {
namespace {

constexpr int kRefused = 1;

// The project as the index window would hold it: the one saved in the settings file given
// (--settings), with the options given besides it put over its fields. False when it cannot
// be read, the refusal printed.
bool ReadProject(std::string_view command, Arguments& args, IndexProject& project) {
  if (const std::optional<std::string> settings = args.Value("--settings")) {
    if (const std::string refusal = LoadSavedProject(*settings, project); !refusal.empty()) {
      std::fprintf(stderr, "tovl %s: %s\n", std::string(command).c_str(),
                   TerminalText(refusal).c_str());
      return false;
    }
  }
  const auto set = [&](const char* name, std::string& field, auto convert) {
    if (std::optional<std::string> value = args.Value(name)) field = convert(std::move(*value));
  };
  const auto asGiven = [](std::string value) { return value; };
  const auto folder = [](std::string path) {
    if (!path.empty()) AddTrailingBackslash(path);
    return path;
  };
  const auto setLines = [&](const char* name, std::string& field) {
    const std::vector<std::string> lines = args.Values(name);
    if (lines.empty()) return;
    field.clear();
    for (const std::string& line : lines) field += line + "\r\n";
  };
  set("--project", project.txbProjectName, asGiven);
  set("--title", project.txbTitle, Utf8ToCp1252);
  set("--top", project.txbTopFolder, folder);
  set("--out", project.txbOutputFolder, folder);
  setLines("--include", project.txbIncludedFolders);
  if (args.Flag("--include-subfolders")) project.chkIncludeSubfoldersOfSubfolders = true;
  if (args.Flag("--exclude-top-files")) project.chkExcludeFilesInTopFolder = true;
  setLines("--exclude-file", project.txbExcludedFiles);
  set("--exclude-paths", project.txbExcludedFilepaths, asGiven);
  set("--min-size", project.txbMinimumFilesize, asGiven);
  set("--max-size-kb", project.txbMaximumFilesize, asGiven);
  std::string error;
  if (args.Rest(error).empty() && error.empty()) return true;
  std::fprintf(stderr, "tovl %s: %s\n", std::string(command).c_str(), error.c_str());
  return false;
}

bool LoadTexts(Host& host) { return LoadProgramText(host, "tovl.dat"); }

}  // namespace

std::string LoadSavedProject(const std::string& file, IndexProject& project) {
  const LoadedIndexSettings loaded = LoadIndexSettings(file, IndexProject{});
  if (loaded.status.Ok()) {
    project = loaded.project;
    return "";
  }
  return MarkedPath(file) + ": " +
         (loaded.status.Code() == kNotASettingsFile
              ? "Invalid input.  Probably this is not a settings file for this index module."
              : "Error when attempting to load settings: " + Utf8ToCp1252(loaded.status.Text()));
}

int IndexCommand(ConsoleHost& host, int argc, char** argv) {
  Arguments args(argc, argv);
  host.AnswerQuestionsYes(args.Flag("--yes"));
  IndexProject project;
  if (!ReadProject("index", args, project)) return kRefused;
  if (!LoadTexts(host)) return kRefused;
  ConsoleIndexView view;
  IndexModule run(host, view);
  run.SetCommonWords(LoadCommonWords().strCommonWords);
  TreatSignalsAsQuit();
  host.ShowProgress(&view);
  const RunOutcome outcome = run.CreateIndex(project);
  host.ShowProgress(nullptr);
  // The documents the run could not read, which the index window lists in the large display.
  if (run.DocumentsNotReadListed())
    std::fputs(TerminalText(host.Display().Text() + "\n").c_str(), stderr);
  // What the index window shows when its run has ended.
  if (const std::string lines = view.EndLines(); !lines.empty()) Print(lines);
  return outcome == RunOutcome::Completed ? 0 : kRefused;
}

int ListFilesCommand(ConsoleHost& host, int argc, char** argv) {
  Arguments args(argc, argv);
  IndexProject project;
  if (!ReadProject("list-files", args, project)) return kRefused;
  if (!LoadTexts(host)) return kRefused;
  ConsoleIndexView view;
  IndexModule run(host, view);
  const RunOutcome outcome = run.ListFiles(project);
  if (outcome != RunOutcome::Listed) return kRefused;
  Print(host.Display().Text() + "\n");
  // An index run would refuse these files: the listing holds only the first of them.
  if (run.FileLimitReached()) {
    run.ShowFileLimitReached();
    return kRefused;
  }
  return 0;
}

// A new or plain file at OUT is replaced whole, only once the expansion is complete; the index
// file itself (under any of its names) is refused. A pipe or a character device there (a
// terminal, /dev/null), or a link to one, is written into. Anything else is refused: the name is
// never replaced, nor what a link leads to.
int ExpandCommand(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("Usage: tovl expand INDEX_FILE OUT_FILE\n", stderr);
    return kRefused;
  }
  const char* out = argv[3];
  struct stat name {};
  const bool named = ::lstat(out, &name) == 0;
  const bool plainFile = !named || S_ISREG(name.st_mode);
  struct stat input {};
  if (named && plainFile && ::stat(argv[2], &input) == 0 && input.st_dev == name.st_dev &&
      input.st_ino == name.st_ino) {
    std::fprintf(stderr, "tovl expand: %s is the index file itself; name another file\n", out);
    return kRefused;
  }
  StreamTarget stream;
  int error = 0;
  if (!plainFile && !stream.Open(out, error)) {
    std::fprintf(stderr, "tovl expand: %s is %s\n", out,
                 S_ISLNK(name.st_mode)
                     ? "a link to neither a pipe nor a character device; name the file itself"
                     : "neither a file, a pipe nor a character device");
    return kRefused;
  }
  TreatSignalsAsQuit();
  const CompressorSession compressor;
  if (!compressor.Ready()) {
    std::fputs("tovl expand: the compression component could not be prepared\n", stderr);
    return 2;
  }
  const Status expanded = plainFile ? compressor.ExpandFile(argv[2], out, false)
                                    : compressor.ExpandFileInto(argv[2], stream);
  if (!expanded.Ok()) {
    std::fprintf(stderr, "tovl expand: cannot expand %s (error %d)\n", argv[2], expanded.Code());
    return 2;
  }
  return 0;
}

}  // namespace tovl
