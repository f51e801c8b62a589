/*
 * Builds the search window's note on files changed since indexing, empty for zero.
 */
#include "modules/ChangedFilesNote.h"

namespace tovl {

std::string ChangedFilesNote(std::int32_t changed) {
  if (changed == 0) return "";
  return std::to_string(changed) + " files changed since this index was made.";
}

}  // namespace tovl
