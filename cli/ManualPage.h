#pragma once
// The manual page tovl(1), written from the description of the commands (cli/Commands.h).
#include <string>
#include <string_view>

namespace tovl {

// The page in the man macros of roff. dataFolder is where the installed program keeps its data
// files and its user manual ("/usr/share/tovl").
std::string ManualPage(std::string_view dataFolder);

}  // namespace tovl
