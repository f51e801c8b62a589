#pragma once
#include <string>
#include <string_view>

#include "common/Status.h"

namespace tovl {

// Writes content as the whole file at path, as the program writes any file a person keeps: under
// a work name beside it, flushed to the disk and only then renamed to the path, so that a
// failure (a full disk) leaves the earlier file as it was and no work file behind. Whatever
// stands at the path is replaced, never written through: a link there is replaced by the file,
// what it leads to left alone. The file keeps the permissions of the regular file it replaces.
// A failure is the system's error number and its description.
Status WriteWholeFile(const std::string& path, std::string_view content);

}  // namespace tovl
