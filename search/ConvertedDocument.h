#pragma once
// The text the search reads of a document that is converted before it is read (PDF,
// OpenDocument, EPUB): the same line, and the same title, as the index run took from it.
#include <cstddef>
#include <optional>
#include <string>

#include "common/Status.h"

namespace tovl {

struct ConvertedDocument {
  Status status;      // the conversion's; the text and the title are "" when it failed
  std::string text;   // the document's lines as one line, as the index run reads them
  std::string title;  // the document's own, "" when it has none
};

// The converted text of the file at `path` when it is such a document; nullopt for any other
// file.
std::optional<ConvertedDocument> ReadConvertedDocument(const std::string& path);

// The title the lists of found files and the reports show for such a document: its own, or
// "Untitled", as for an HTML file without one; "Error: " and the reason when it cannot be read.
// `firstLine` gets the start of its text, at most `limit` characters.
std::string ShownTitle(const ConvertedDocument& document, std::string& firstLine,
                       std::size_t limit);

}  // namespace tovl
