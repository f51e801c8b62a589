#pragma once
#include "cli/ConsoleHost.h"

namespace tovl {

// tovl watch FILE.usri...: keeps the index of each saved project current, running it again when
// its folders have changed, until an interrupt or a termination signal. Exit status 0 when it
// was ended so, 1 when a project could not be loaded or an option not read.
int WatchCommand(ConsoleHost& host, int argc, char** argv);

}  // namespace tovl
