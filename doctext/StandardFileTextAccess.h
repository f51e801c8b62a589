#pragma once
// The title and description finders' way into files: the DOCX test and the standard line
// reader, reading small blocks since only the head of a file is wanted.
#include "doctext/HtmlTitle.h"

namespace tovl {

const FileTextAccess& StandardFileTextAccess();

}  // namespace tovl
