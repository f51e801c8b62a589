#pragma once
// The text of an HTML or XHTML document as the program reads HTML: the markup from "<" to ">"
// skipped (a tag may span lines), the character references it knows decoded. What a reader of
// the page never sees is left out besides: the head and the script and style elements.
#include <cstdint>
#include <string_view>

#include "common/Status.h"
#include "doctext/DocumentText.h"

namespace tovl {

// Adds the lines of `html` (UTF-8, lines ending in LF, CR LF or CR) to `text`, each with its
// tags made blanks; fails only as AddLine does.
Status AddMarkupLines(std::string_view html, DocumentText& text, std::uint64_t maxText);

}  // namespace tovl
