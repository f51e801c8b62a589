#pragma once
#include <string>
#include <string_view>

namespace tovl {

// The folder of the running program, ending in "/". Empty when the system cannot tell, so that
// the program's data files are then looked for in the current folder.
const std::string& ProgramFolder();

// The path of the program's data file `name` (program texts, common words, the icon, a page of
// the user manual: "manual/index.html"). A build keeps its data files beside the program; an
// installed program finds them in share/tovl/ beside its bin folder (/usr/bin/tovl reads
// /usr/share/tovl/). When neither holds the file, the path of the installed one where that
// folder is there, else the one beside the program: the place a message names.
std::string ProgramDataFile(std::string_view name);
// The same for a program in programFolder (ending in "/").
std::string ProgramDataFile(const std::string& programFolder, std::string_view name);

}  // namespace tovl
