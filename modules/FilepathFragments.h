#pragma once
// The excluded file-path fragments in their two forms: the index window's one-line list, the
// fragments separated by commas, and the editor's lines, one fragment a line. Fragments are
// file-system bytes, as the paths they are looked for in.
#include <string>
#include <string_view>

namespace tovl {

// The list as the editor's lines: each fragment trimmed, empty ones left out, sorted with
// letter case folded, joined by CR LF (no line end after the last).
std::string FragmentsAsLines(std::string_view commaList);

// A path separator of the other convention ("\") turned into this system's "/", so that a
// fragment typed either way is found in this system's paths.
std::string WithNativeSeparators(std::string_view text);

// The editor's lines as the list: each line trimmed, empty ones left out, sorted with letter
// case folded, fragments equal but for their letter case kept once (the first after sorting),
// joined by ", ".
std::string FragmentsAsList(std::string_view lines);

}  // namespace tovl
