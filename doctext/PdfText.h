#pragma once
// The text of a PDF document, read with MuPDF: every page in order, a line for each text line
// (hyphens at line ends left as they are); the title from the document information.
#include <string>

#include "common/Status.h"
#include "doctext/DocumentText.h"

namespace tovl {

// Reads the PDF at `path` into `text` (emptied first). A page that cannot be read is passed
// over. Fails with kDocumentEncrypted when the document needs a password, with
// kDocumentTooLarge when it has more pages or needs more memory than the bounds allow (MuPDF's
// cache of decoded objects included),
// with kDocumentUnreadable when it cannot be opened, and with kDocumentStopped when asked to
// stop (also in the middle of a page).
Status PdfToText(const std::string& path, DocumentText& text, StopFlag stop,
                 const ConversionBounds& bounds = {});

}  // namespace tovl
