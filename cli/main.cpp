#include <cstdio>
#include <string_view>

#include "cli/ConsoleHost.h"
#include "cli/Usage.h"

int main(int argc, char** argv) {
  tovl::ConsoleHost host;
  tovl::SetCurrentHost(&host);
  if (argc < 2) {
    std::fputs(tovl::kUsage, stdout);
    return 0;
  }
  const std::string_view command = argv[1];
  if (command == "help" || command == "--help" || command == "-h") {
    std::fputs(tovl::kUsage, stdout);
    return 0;
  }
  std::fprintf(stderr, "tovl: unknown command \"%s\"\n\n%s", argv[1], tovl::kUsage);
  return 1;
}
