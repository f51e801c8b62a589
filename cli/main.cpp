#include <cstdio>
#include <cstring>
#include <string>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/ConsoleHost.h"
#include "cli/Print.h"
#include "cli/StartWindows.h"
#include "cli/Usage.h"
#include "common/HugePageHeap.h"

namespace {

// Internal software error (sysexits.h): the program's code and its description disagree.
constexpr int kSoftwareError = 70;

// Runs the command argv[1] names with the options it declares; its exit status.
int RunCommand(tovl::ConsoleHost& host, const tovl::CommandDescription* command, int argc,
               char** argv) {
  if (command == nullptr) {
    std::fprintf(stderr, "tovl: unknown command \"%s\"\n\n%s", argv[1], tovl::UsageText().c_str());
    return 1;
  }
  const tovl::Arguments args(argc, argv);
  if (args.HelpAsked()) {
    tovl::Print(tovl::CommandUsage(*command));
    return 0;
  }
  std::string refusal = args.Refusal();
  if (refusal.empty() && command->operands.empty() && !args.Words().empty()) {
    refusal = "unexpected word \"" + args.Words().front() + "\"";
  }
  if (!refusal.empty()) {
    const std::string name(command->name);
    std::fprintf(stderr, "tovl %s: %s\nTry \"tovl %s --help\" for more information.\n",
                 name.c_str(), refusal.c_str(), name.c_str());
    return 1;
  }
  try {
    return command->run(host, argc, argv);
  } catch (const tovl::UndeclaredOption& drift) {
    std::fprintf(stderr, "tovl: internal error: %s\n", drift.what());
    return kSoftwareError;
  }
}

}  // namespace

// Output that never reached its place (a full disk) is a failure, told on stderr; a reader that
// closed the pipe ends the program quietly, by SIGPIPE.
int main(int argc, char** argv) {
  if (argc < 2) return tovl::StartWindows();
  const tovl::CommandDescription* command = tovl::FindCommand(argv[1]);
  // A search fills the loaded index into fresh memory before anything else.
  if (command != nullptr && command->loadsIndex) tovl::PlaceHeapOnHugePages();
  tovl::ConsoleHost host;
  const int status = RunCommand(host, command, argc, argv);
  const int error = tovl::FinishOutput();
  if (error == 0) return status;
  std::fprintf(stderr, "tovl: error when writing the output: %s\n", std::strerror(error));
  return status != 0 ? status : 1;
}
