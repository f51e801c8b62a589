#include <cstdio>
#include <cstring>
#include <string_view>

#include "cli/ConsoleHost.h"
#include "cli/DesktopEntry.h"
#include "cli/IndexCommands.h"
#include "cli/Print.h"
#include "cli/SearchCommands.h"
#include "cli/StartWindows.h"
#include "cli/Usage.h"
#include "common/HugePageHeap.h"

namespace {

// Runs the command named on the command line; its exit status.
int RunCommand(tovl::ConsoleHost& host, int argc, char** argv) {
  const std::string_view command = argv[1];
  if (command == "index") return tovl::IndexCommand(host, argc, argv);
  if (command == "list-files") return tovl::ListFilesCommand(host, argc, argv);
  if (command == "search") return tovl::SearchCommand(host, argc, argv);
  if (command == "list") return tovl::ListCommand(host, argc, argv);
  if (command == "expand") return tovl::ExpandCommand(argc, argv);
  if (command == "install-desktop") return tovl::InstallDesktopCommand();
  if (command == "help" || command == "--help" || command == "-h") {
    tovl::Print(tovl::kUsage);
    return 0;
  }
  std::fprintf(stderr, "tovl: unknown command \"%s\"\n\n%s", argv[1], tovl::kUsage);
  return 1;
}

}  // namespace

// Output that never reached its place (a full disk) is a failure, told on stderr; a reader that
// closed the pipe ends the program quietly, by SIGPIPE.
int main(int argc, char** argv) {
  if (argc < 2) return tovl::StartWindows();
  const std::string_view command = argv[1];
  // A search fills the loaded index into fresh memory before anything else.
  if (command == "search" || command == "list") tovl::PlaceHeapOnHugePages();
  tovl::ConsoleHost host;
  tovl::SetCurrentHost(&host);
  const int status = RunCommand(host, argc, argv);
  const int error = tovl::FinishOutput();
  if (error == 0) return status;
  std::fprintf(stderr, "tovl: error when writing the output: %s\n", std::strerror(error));
  return status != 0 ? status : 1;
}
