#pragma once
#include <string>

namespace tovl {

// The folder of the running program, ending in "/"; the program's own data files (program
// texts, common words) sit there. Empty when the system cannot tell, so that those files are
// then looked for in the current folder.
const std::string& ProgramFolder();

}  // namespace tovl
