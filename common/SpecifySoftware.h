#pragma once
// The version text the program shows and records in every index file it writes.
#include <string>
#include <string_view>

namespace tovl {

// The major version, ".", the minor version and the digit "6": version 9.3 gives "9.36".
// version is written "major.minor.patch".
std::string VersionText(std::string_view version);

// The version text of this build.
std::string VersionText();

// The version text read as a number, times 100 (1.06 gives 106): the index file records it.
int VersionTimes100();

}  // namespace tovl
