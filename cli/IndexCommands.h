#pragma once
#include "cli/ConsoleHost.h"

namespace tovl {

// tovl index | list-files | expand: exit status 0 on success.
int IndexCommand(ConsoleHost& host, int argc, char** argv);
int ListFilesCommand(ConsoleHost& host, int argc, char** argv);
int ExpandCommand(int argc, char** argv);

}  // namespace tovl
