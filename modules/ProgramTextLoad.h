#pragma once
// Loading the program texts at start-up, as both front ends do it.
#include <string_view>

namespace tovl {

// Loads fileName from the program's folder. On failure shows the message for the result
// (critical icon, no title) and returns false: the program cannot go on without its texts.
bool LoadProgramText(std::string_view fileName);

}  // namespace tovl
