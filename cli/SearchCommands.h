#pragma once
#include "cli/ConsoleHost.h"

namespace tovl {

// tovl search: 0 when the search ran, 1 when the input was refused, 2 when the index could not
// be loaded.
int SearchCommand(ConsoleHost& host, int argc, char** argv);
// tovl list: the indexed files; 2 when the index could not be loaded.
int ListCommand(ConsoleHost& host, int argc, char** argv);

}  // namespace tovl
