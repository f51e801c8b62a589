#pragma once
// The name inside a zip archive that a reference from one of its parts names.
#include <optional>
#include <string>
#include <string_view>

namespace tovl {

// The entry named by `reference` (a relative URL: percent-escapes decoded, a fragment dropped)
// from a part in the folder `folder` ("" for the top, else ending in "/"). nullopt when the
// reference leaves the archive: ".." above the top, a path from the root, or a scheme.
std::optional<std::string> ArchivePath(std::string_view folder, std::string_view reference);

// The folder of an entry, ending in "/"; "" for an entry at the top.
std::string_view ArchiveFolder(std::string_view entry);

}  // namespace tovl
