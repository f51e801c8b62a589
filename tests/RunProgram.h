#pragma once
// Runs a command line through the shell, as a person runs it: its standard output, its standard
// error and how it ended.
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "TempFolder.h"

namespace tovl {

struct Finished {
  bool exited;  // false when a signal ended it
  int status;
  std::string out;
  std::string err;
};

// Runs `command` (environment, program, arguments) through the shell; its standard error goes
// through a file in `folder`.
inline Finished RunProgram(const TempFolder& folder, const std::string& command) {
  const std::string errFile = folder.Path() + "stderr.txt";
  Finished run{};
  FILE* pipe = popen((command + " 2>" + errFile).c_str(), "r");
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    run.out.append(buffer, got);
  }
  const int wait = pclose(pipe);
  run.exited = WIFEXITED(wait);
  run.status = WEXITSTATUS(wait);
  run.err = ReadBytes(errFile);
  return run;
}

// The path of the command-line program of the build.
inline const std::string kTovl = std::string(TOVL_BINARY_DIR) + "/tovl";

}  // namespace tovl
