#pragma once
// The text of an EPUB: the package document that "META-INF/container.xml" names first, then
// the chapters of its spine in order, each read as the program reads HTML; the title from the
// package's first <dc:title>.
#include <string>

#include "common/Status.h"
#include "doctext/DocumentText.h"

namespace tovl {

// Reads the EPUB at `path` into `text` (emptied first). A spine entry read before is not read
// again, and one the archive lacks is passed over; a chapter whose path leaves the archive
// refuses the document (kDocumentUnreadable). Other failures are the kDocument codes with their
// reasons.
Status EpubToText(const std::string& path, DocumentText& text, StopFlag stop,
                  const ConversionBounds& bounds = {});

}  // namespace tovl
