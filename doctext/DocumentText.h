#pragma once
// The text of a document that is converted before it is read (PDF, OpenDocument, EPUB): its
// lines, as the line reader would give them, and its own title. What the converters share:
// their failure codes, their bounds and the test for a stop.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/Status.h"

namespace tovl {

struct DocumentText {
  // The lines with text, in reading order, Windows-1252 with the commonest UTF-8 repaired as in
  // a DOCX document's text; no line is empty or only blanks.
  std::vector<std::string> lines;
  // The document's own title, repaired the same way; "" when it has none.
  std::string title;
  // The bytes of the lines together: what the bound on the text size is checked against.
  std::uint64_t size = 0;
};

// The codes of the converters' failures; the text gives the reason.
inline constexpr std::int32_t kDocumentUnreadable = -11;  // damaged, or not of its kind
inline constexpr std::int32_t kDocumentEncrypted = -12;   // needs a password
inline constexpr std::int32_t kDocumentTooLarge = -13;    // over one of the bounds below
inline constexpr std::int32_t kDocumentStopped = -14;     // the reading was asked to stop

// Whether the failure is one of a converter's.
inline bool IsConversionFailure(const Status& failure) {
  return failure.Code() <= kDocumentUnreadable && failure.Code() >= kDocumentStopped;
}

// The bounds on the conversion of one document, which make a hostile one cost no more than they
// allow.
struct ConversionBounds {
  std::uint64_t inflated = 256ull << 20;  // bytes inflated from all the parts of an archive
  std::uint64_t text = 64ull << 20;       // bytes of the text's lines together
  std::int32_t pages = 50000;             // pages of a PDF
  std::int32_t xmlDepth = 1000;           // nesting of the elements of an XML part
  std::size_t pdfMemory = 512u << 20;     // memory the PDF library may take
};

// Set by another thread to end a conversion as soon as it can; never set when null.
using StopFlag = const std::atomic<bool>*;

inline bool StopRequested(StopFlag stop) {
  return stop != nullptr && stop->load(std::memory_order_relaxed);
}

// Adds a line of UTF-8 text: repaired, its blanks at both ends dropped, left out when nothing is
// left. Fails with kDocumentTooLarge once the text passes `maxText` bytes.
Status AddLine(DocumentText& text, std::string line, std::uint64_t maxText);

// kDocumentTooLarge for a text that would pass `maxText` bytes.
Status TextTooLarge(std::uint64_t maxText);

// The lines as one line, a blank between two: the form in which a DOCX document's text is read,
// so that a converted document gives the same words, extracts and phrases.
std::string JoinedLines(const DocumentText& text);

// The title from UTF-8 text: repaired, its runs of white space made one blank, trimmed.
std::string DocumentTitle(std::string_view utf8);

}  // namespace tovl
