/*
 * Turns a document of a converted kind into one line of text with its title, and picks the title
 * that lists show for it.
 */
#include "search/ConvertedDocument.h"

#include "doctext/DocumentKind.h"

namespace tovl {

std::optional<ConvertedDocument> ReadConvertedDocument(const std::string& path) {
  const DocumentKind kind = DocumentKindOf(path);
  if (kind == DocumentKind::kNone) return std::nullopt;
  DocumentText text;
  ConvertedDocument document;
  document.status = ConvertDocument(kind, path, text, nullptr);
  // When conversion fails, the text and title stay empty and only the status is kept, so
  // ShownTitle's first line is empty too.
  if (document.status.Ok()) {
    document.text = JoinedLines(text);
    document.title = std::move(text.title);
  }
  return document;
}

std::string ShownTitle(const ConvertedDocument& document, std::string& firstLine,
                       std::size_t limit) {
  firstLine = document.text.substr(0, limit);
  if (!document.status.Ok()) return "Error: " + document.status.Text();
  return document.title.empty() ? "Untitled" : document.title;
}

}  // namespace tovl
