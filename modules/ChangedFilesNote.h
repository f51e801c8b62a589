#pragma once
// What the search window says of an index older than some of its files.
#include <cstdint>
#include <string>

namespace tovl {

// "N files changed since this index was made.", or nothing when none did.
std::string ChangedFilesNote(std::int32_t changed);

}  // namespace tovl
