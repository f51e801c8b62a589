#pragma once
// Files a person chose to leave out of the index, added to the excluded-files box; what cannot
// be added is told in boxes.
#include <string>
#include <vector>

#include "modules/Host.h"
#include "modules/IndexProject.h"

namespace tovl {

// The excluded-files box's text with the chosen files (full paths, the file system's bytes)
// added as paths relative to the top folder, sorted. A file outside the included folders ends
// the adding with a warning, one whose extension is never indexed is passed over (told once)
// unless it is a document read by its signature (a PDF), and one already listed is told of;
// every box is the host's, titled `title`.
std::string AddExcludedFiles(Host& host, const IndexProject& project,
                             const std::vector<std::string>& chosen, const std::string& title);

}  // namespace tovl
