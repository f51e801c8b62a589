#pragma once
// Recognising the documents that are converted before they are read, by name and signature:
//  - PDF: named *.pdf, with "%PDF-" within its first 1024 bytes;
//  - OpenDocument text, spreadsheet or presentation (or their templates): named *.odt, *.ods,
//    *.odp, *.ott, *.ots or *.otp, a zip archive whose entry "mimetype" begins with
//    "application/vnd.oasis.opendocument.";
//  - EPUB: named *.epub, a zip archive whose entry "mimetype" is "application/epub+zip".
// Names are compared without regard to case.
#include <string>

#include "common/Status.h"
#include "doctext/DocumentText.h"

namespace tovl {

enum class DocumentKind { kNone, kPdf, kOpenDocument, kEpub };

// The kind of the file at `path`; kNone for any other file, a file that cannot be read
// included.
DocumentKind DocumentKindOf(const std::string& path);

// Converts the document at `path`, of the kind given (not kNone), into `text`.
Status ConvertDocument(DocumentKind kind, const std::string& path, DocumentText& text,
                       StopFlag stop, const ConversionBounds& bounds = {});

}  // namespace tovl
