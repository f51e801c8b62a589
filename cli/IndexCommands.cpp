#include "cli/IndexCommands.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "cli/Arguments.h"
#include "cli/Print.h"
#include "cli/QuitSignals.h"
#include "common/Compressor.h"
#include "common/Cp1252.h"
#include "common/Folder.h"
#include "common/Language.h"
#include "common/StagedFile.h"
#include "index/CommonWords.h"
#include "modules/ControlNames.h"
#include "modules/IndexModule.h"
#include "modules/ProgramTextLoad.h"

namespace tovl {
namespace {

constexpr int kRefused = 1;

// The project as the index window would hold it, from the options given.
bool ReadProject(Arguments& args, IndexProject& project, std::string& error) {
  const auto folder = [&](const std::string& name) {
    std::string path = args.Value(name).value_or("");
    if (!path.empty()) AddTrailingBackslash(path);
    return path;
  };
  const auto joined = [](const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
  };
  project.txbProjectName = args.Value("--project").value_or("");
  project.txbTitle = Utf8ToCp1252(args.Value("--title").value_or(""));
  project.txbTopFolder = folder("--top");
  project.txbOutputFolder = folder("--out");
  project.txbIncludedFolders = joined(args.Values("--include"));
  project.chkIncludeSubfoldersOfSubfolders = args.Flag("--include-subfolders");
  project.chkExcludeFilesInTopFolder = args.Flag("--exclude-top-files");
  project.txbExcludedFiles = joined(args.Values("--exclude-file"));
  project.txbExcludedFilepaths = args.Value("--exclude-paths").value_or("");
  project.txbMinimumFilesize = args.Value("--min-size").value_or(project.txbMinimumFilesize);
  project.txbMaximumFilesize = args.Value("--max-size-kb").value_or(project.txbMaximumFilesize);
  return args.Rest(error).empty() && error.empty();
}

void PrintLabel(ConsoleHost& host, std::string_view label) {
  const std::string text = host.Text(label);
  if (!text.empty()) Print(text + "\n");
}

bool LoadTexts() {
  return LoadProgramText("tovl.dat");
}

}  // namespace

int IndexCommand(ConsoleHost& host, int argc, char** argv) {
  Arguments args(argc, argv);
  host.AnswerQuestionsYes(args.Flag("--yes"));
  IndexProject project;
  std::string error;
  if (!ReadProject(args, project, error)) {
    std::fprintf(stderr, "tovl index: %s\n", error.c_str());
    return kRefused;
  }
  if (!LoadTexts()) return kRefused;
  IndexModule run;
  run.SetCommonWords(LoadCommonWords().strCommonWords);
  TreatSignalsAsQuit();
  host.ShowProgress(true);
  const RunOutcome outcome = run.cmdExtractData_Click(project);
  host.ShowProgress(false);
  // What the index window shows when its run has ended.
  for (const std::string_view label : {control::lblTotalNumFiles, control::lblTotalFileSize,
                                       control::lblTotalTextSize, control::lblNowProcessingFile,
                                       control::lblCurrentFile}) {
    PrintLabel(host, label);
  }
  return outcome == RunOutcome::Completed ? 0 : kRefused;
}

int ListFilesCommand(ConsoleHost& host, int argc, char** argv) {
  Arguments args(argc, argv);
  IndexProject project;
  std::string error;
  if (!ReadProject(args, project, error)) {
    std::fprintf(stderr, "tovl list-files: %s\n", error.c_str());
    return kRefused;
  }
  if (!LoadTexts()) return kRefused;
  IndexModule run;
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
  if (!StartCompressor()) {
    std::fputs("tovl expand: the compression component could not be prepared\n", stderr);
    return 2;
  }
  const Status expanded =
      plainFile ? ExpandFile(argv[2], out, false) : ExpandFileInto(argv[2], stream);
  EndCompressor();
  if (!expanded.Ok()) {
    std::fprintf(stderr, "tovl expand: cannot expand %s (error %d)\n", argv[2], expanded.Code());
    return 2;
  }
  return 0;
}

}  // namespace tovl
