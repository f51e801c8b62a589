#pragma once
// The lines of the results box for one file found: its path and its title, or for a file that
// is neither HTML nor DOCX its first line in double quotes.
#include <string>

namespace tovl {

// `pathText` the file's full path as the results box holds a path; `title` as the title finder
// gave it; `firstLine` the first line it read of a plain file.
std::string FoundFileText(const std::string& pathText, const std::string& title,
                          const std::string& firstLine);

}  // namespace tovl
