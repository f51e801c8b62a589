#pragma once
// The text of an OpenDocument text, spreadsheet or presentation: the paragraphs and headings of
// "content.xml" (in table cells, list items, frames and notes too) in document order, a line for
// each and for each line break inside one; the title from "meta.xml".
#include <string>

#include "common/Status.h"
#include "doctext/DocumentText.h"

namespace tovl {

// Reads the document at `path` into `text` (emptied first). A failure is one of the
// kDocument codes with its reason; a document without "meta.xml" or a title in it has the
// title "".
Status OpenDocumentToText(const std::string& path, DocumentText& text, StopFlag stop,
                          const ConversionBounds& bounds = {});

}  // namespace tovl
