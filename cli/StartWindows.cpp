/*
 * Replaces this process with the windows program in the program's folder, and tells stderr when
 * that fails.
 */
#include "cli/StartWindows.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/ProgramFolder.h"

namespace tovl {

int StartWindows() {
  const std::string program = ProgramFolder() + kWindowsProgram;
  char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
  // execv returns only on failure, so errno below still holds its cause.
  execv(program.c_str(), arguments);
  std::fprintf(stderr,
               "tovl: cannot start the windows program %s: %s\n"
               "The command line works without it: \"tovl help\" shows how to use it.\n",
               program.c_str(), std::strerror(errno));
  return 1;
}

}  // namespace tovl
