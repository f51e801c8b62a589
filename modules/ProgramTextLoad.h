#pragma once
// Loading the program texts at start-up, as both front ends do it.
#include <string_view>

#include "modules/Host.h"

namespace tovl {

// Loads fileName from the program's folder. On failure shows the message for the result in a
// box of the host (critical icon, no title) and returns false: the program cannot go on without
// its texts.
bool LoadProgramText(Host& host, std::string_view fileName);

}  // namespace tovl
