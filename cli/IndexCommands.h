#pragma once
#include <string>

#include "cli/ConsoleHost.h"
#include "modules/IndexProject.h"

namespace tovl {

// tovl index | list-files | expand: exit status 0 on success.
int IndexCommand(ConsoleHost& host, int argc, char** argv);
int ListFilesCommand(ConsoleHost& host, int argc, char** argv);
int ExpandCommand(int argc, char** argv);

// Loads the project the index window saved in `file` as the window loads it; "" when it is
// loaded, else the window's refusal (Windows-1252, the file named as a marked path).
std::string LoadSavedProject(const std::string& file, IndexProject& project);

}  // namespace tovl
